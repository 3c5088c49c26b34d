/*
 * Turns script text into one flat list of lines, in the order in which they stand once includes
 * are spliced in. ReadFile, ReadLines and AddLine call each other in a ring, one turn for each
 * level of include, and add to the same Script. Blocks are matched after the last line is in,
 * because partners are indices into the finished list.
 */
#include "drive/script/Script.h"

#include <fmt/format.h>

#include <fstream>

#include "drive/DriveFailure.h"

namespace {

// The outermost file has depth 0, so includes may nest 16 deep. A file that includes itself is
// caught by this count, not by comparing names.
constexpr int kMaxIncludeDepth = 16;

void ReadLines(std::istream& text, const std::filesystem::path& file, int depth, Script& script);

void ReadFile(const std::filesystem::path& file, int depth, Script& script) {
  if (depth > kMaxIncludeDepth) throw DriveFailure(fmt::format("{} includes itself", file.string()));
  std::ifstream text(file);
  if (!text) throw DriveFailure(fmt::format("cannot read {}", file.string()));
  ReadLines(text, file, depth, script);
}

void AddLine(ScriptLine line, const std::filesystem::path& file, int depth, Script& script) {
  line.arguments = Words(line.source);
  // Blank and comment lines are dropped, so an index into the list is not a line number; `place`
  // keeps that.
  if (line.arguments.AtEnd()) return;
  line.command = line.arguments.Take("the command");
  if (line.command == "include") {
    // The path is taken from the folder of the including file, not from the working directory.
    ReadFile(file.parent_path() / line.arguments.Take("the file"), depth + 1, script);
  } else if (line.command == "scene") {
    if (!script.lines.empty()) throw DriveFailure("'scene' must come first");
    script.scene = line.arguments.Take("the scene");
  } else {
    script.lines.push_back(std::move(line));
  }
}

void ReadLines(std::istream& text, const std::filesystem::path& file, int depth, Script& script) {
  std::string source;
  for (int number = 1; std::getline(text, source); ++number) {
    const std::string place = fmt::format("{}:{}", file.string(), number);
    source.erase(0, source.find_first_not_of(" \t"));
    try {
      AddLine({place, source, {}, {}, 0}, file, depth, script);
    } catch (const DriveFailure& failure) {
      // Each level of include puts its own place in front, so the message shows the way down to
      // the faulty line.
      throw DriveFailure(fmt::format("{}: {}", place, failure.what()));
    }
  }
}

void MatchBlocks(std::vector<ScriptLine>& lines) {
  std::vector<size_t> open;
  for (size_t index = 0; index < lines.size(); ++index) {
    ScriptLine& line = lines[index];
    const bool isElse = line.command == "else";
    if (isElse || line.command == "end") {
      if (open.empty() || (isElse && lines[open.back()].command != "if")) {
        throw DriveFailure(fmt::format("{}: '{}' has no block to close", line.place, line.command));
      }
      line.partner = open.back();
      lines[open.back()].partner = index;
      open.pop_back();
    }
    // An `else` has just closed its `if` and now opens a block itself.
    if (isElse || line.command == "if" || line.command == "while" || line.command == "repeat") open.push_back(index);
  }
  if (!open.empty()) throw DriveFailure(fmt::format("{}: this block has no 'end'", lines[open.back()].place));
}

}  // namespace

Script Script::Load(const std::filesystem::path& file) {
  Script script;
  ReadFile(file, 0, script);
  MatchBlocks(script.lines);
  return script;
}

Script Script::Parse(std::istream& text, const std::filesystem::path& file) {
  Script script;
  ReadLines(text, file, 0, script);
  MatchBlocks(script.lines);
  return script;
}
