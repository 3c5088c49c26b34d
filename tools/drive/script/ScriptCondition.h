#pragma once

#include <functional>
#include <map>
#include <string>

#include "drive/script/Words.h"

class Driver;

using ScriptVariables = std::map<std::string, std::string>;

// A number, a text, a path, `$variable`, `text TARGET` or `count TARGET`, with others added or subtracted. Calling it
// gives its present value as text, or throws DriveFailure.
using ScriptExpression = std::function<std::string()>;
ScriptExpression ParseExpression(Words& words, const ScriptVariables& variables);

// What `expect`, `until`, `if` and `while` test; docs/driver.md gives the forms.
class ScriptCondition {
 public:
  ScriptCondition(Words& words, const ScriptVariables& variables);
  ScriptCondition(const std::string& text, const ScriptVariables& variables);

  // Throws DriveFailure for a path that leads nowhere.
  bool Holds() const;
  // Runs frames until it holds; a path may come into being meanwhile. The failure tells what was seen last.
  void Await(Driver& driver, double limitSeconds) const;

  // Adds what it saw to the notes.
  using Test = std::function<bool(std::string& notes)>;

 private:
  Test m_Test;
};
