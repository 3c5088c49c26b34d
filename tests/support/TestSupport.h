#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"

// Every test runs in a process of its own, on a virtual Host with an empty data folder. Frame::Run and its kin move
// time. An error line that no ExpectedError awaits fails the test.

// While it lives, error lines containing the text are allowed; when none came, the test fails.
class ExpectedError {
 public:
  explicit ExpectedError(std::string text);
  ~ExpectedError();
  int Count() const { return m_Count; }

  // True when some living ExpectedError takes the line.
  static bool Claim(std::string_view line);

 private:
  std::string m_Text;
  int m_Count = 0;
};

// Collects the log lines of every level while it lives.
class CapturedLog {
 public:
  CapturedLog() : m_Listener([this](LogLevel, std::string_view line) { lines.emplace_back(line); }) {}
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }

  std::vector<std::string> lines;

 private:
  LogListener m_Listener;
};

// The checkout that the tests were built from.
std::filesystem::path SourceDir();

// Runs `body` in a child process that starts from this one's present state, and fails the test if that fails.
// Call it before loading anything to see what a later launch makes of the data folder.
void InChildProcess(const std::function<void()>& body);
