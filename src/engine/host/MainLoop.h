#pragma once

#include <functional>
#include <string>

#include "engine/base/Host.h"

struct WindowOptions {
  std::string title;
  std::string scene;  // The template to load first.
  HostOptions host;
  // Called after each frame, for a benchmark that watches the real loop.
  std::function<void()> afterFrame;
};

// Starts the Host and plays in a window, in real time, until the game quits. Returns the process's exit code. What
// keeps the game from starting is told in one sentence on standard error.
int RunInWindow(const WindowOptions& options);
