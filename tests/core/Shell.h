#pragma once

#include <cstdio>

#include "support/TestSupport.h"

// Runs a command in the test's data folder and gives what it printed. A failing command fails the test.
inline std::string Shell(const std::string& command) {
  FILE* pipe = popen(fmt::format("cd '{}' && {{ {}; }}", Host::DataDir().string(), command).c_str(), "r");
  std::string output;
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return output;
}

inline std::string InDataDir(const std::string& path) { return Host::DataDir() / path; }
