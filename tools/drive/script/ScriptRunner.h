#pragma once

#include "drive/Driver.h"
#include "drive/script/Script.h"

// How far a script has got: all that one launch of the game hands to the next.
struct ScriptProgress {
  size_t line = 0;
  std::map<size_t, int> rounds;  // Of the loops under way, by their first line.
  std::map<std::string, std::string> variables;
  std::vector<std::string> allowedErrors;
  int64_t unixSeconds = 0;  // When the next launch happens.
  bool finished = false;
};

// Runs a script's lines for the length of one launch.
class ScriptRunner {
 public:
  // Throws DriveFailure for a command that does not exist, before anything is run.
  static void CheckCommands(const Script& script);

  ScriptRunner(const Script& script, Driver& driver, ScriptProgress& progress)
      : m_Script(script), m_Driver(driver), m_Progress(progress) {}

  // Allows the errors that the script has allowed so far or allows next, since a launch may log them.
  void AllowErrorsOfLaunch();
  // To the end of the script or to a `relaunch`. After a DriveFailure the progress names the line that failed.
  void Run(const std::function<void(const ScriptLine&)>& beforeLine = {});

 private:
  // Returns the line to go on with.
  size_t Execute(const ScriptLine& line, Words& words);
  bool EntersLoop(const ScriptLine& line, Words& words);

  const Script& m_Script;
  Driver& m_Driver;
  ScriptProgress& m_Progress;
};
