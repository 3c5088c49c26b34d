#pragma once

#include <string>

#include "drive/Driver.h"
#include "drive/script/Words.h"

// A command that scripts can use. Define one at namespace scope, in any file of the driver:
// `const ScriptCommand kGive("give", [](Driver& driver, Words& words) { ... words.Take("the goods") ... });`
// It must read all its words, and throws DriveFailure to fail the script.
struct ScriptCommand {
  using Function = void (*)(Driver& driver, Words& words);

  ScriptCommand(const std::string& name, Function function);
  // Null when there is none.
  static Function Find(const std::string& name);
};
