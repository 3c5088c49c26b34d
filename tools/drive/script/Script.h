#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "drive/script/Words.h"

// One command of a script.
struct ScriptLine {
  std::string place;  // "file:line"
  std::string source;
  std::string command;
  Words arguments;
  // For `if`, `else`, `while` and `repeat`, the line that closes the block; for `end`, the line that opened it.
  size_t partner = 0;
};

// A play script with its includes spliced in and its blocks matched. Loading throws DriveFailure, naming the line.
struct Script {
  static Script Load(const std::filesystem::path& file);
  // Includes are looked up beside `file`, which need not exist itself.
  static Script Parse(std::istream& text, const std::filesystem::path& file);

  std::string scene;  // From a leading `scene NAME`; empty without one.
  std::vector<ScriptLine> lines;
};
