#pragma once

#include <functional>
#include <string>

struct ChildResult {
  int exitCode = 0;
  int signal = 0;  // Not 0 when it crashed or was killed.

  bool Succeeded() const { return exitCode == 0 && signal == 0; }
  // "exited with 1", "died: Segmentation fault".
  std::string Describe() const;
};

// Runs `body` in a copy of this process and waits for it; its result is the exit code. The game can be started only
// once in a process, so whatever needs several launches stays outside and gives each a child.
ChildResult RunInChildProcess(const std::function<int()>& body);
