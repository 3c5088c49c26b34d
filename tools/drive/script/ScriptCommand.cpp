/*
 * Maps command names to functions. The map is made on first use, since constructors in other files
 * may register commands before this file's globals exist.
 */
#include "drive/script/ScriptCommand.h"

namespace {

std::map<std::string, ScriptCommand::Function>& Commands() {
  static std::map<std::string, ScriptCommand::Function> all;
  return all;
}

}  // namespace

ScriptCommand::ScriptCommand(const std::string& name, Function function) { Commands()[name] = function; }

ScriptCommand::Function ScriptCommand::Find(const std::string& name) {
  const auto found = Commands().find(name);
  return found == Commands().end() ? nullptr : found->second;
}
