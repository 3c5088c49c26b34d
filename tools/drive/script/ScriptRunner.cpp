/*
 * Walks through the script by line index, handling blocks, `relaunch` and `allow-error` itself and
 * leaving other commands to the functions ScriptCommand finds. Whatever must outlast a launch is
 * kept in the progress, from which Run takes up the line and the variables. CheckCommands has to
 * pass first, because Execute calls the function it finds without testing for null.
 */
#include "drive/script/ScriptRunner.h"

#include "drive/script/ScriptCommand.h"
#include "drive/script/ScriptCondition.h"

namespace {

// A `while` that goes round more often than this is taken to be stuck.
constexpr int kMostRounds = 10000;

}  // namespace

void ScriptRunner::CheckCommands(const Script& script) {
  // Must name the same commands that Execute handles itself.
  static const std::set<std::string> kOwn{"if", "else", "while", "repeat", "end", "relaunch", "allow-error"};
  for (const ScriptLine& line : script.lines) {
    if (kOwn.contains(line.command) || ScriptCommand::Find(line.command)) continue;
    throw DriveFailure(fmt::format("{}: there is no command '{}'", line.place, line.command));
  }
}

void ScriptRunner::AllowErrorsOfLaunch() {
  for (const std::string& text : m_Progress.allowedErrors) m_Driver.AllowError(text);
  // Looks ahead over the unbroken row of `allow-error` lines at the current place; Run still
  // executes them later.
  for (size_t i = m_Progress.line; i < m_Script.lines.size() && m_Script.lines[i].command == "allow-error"; ++i) {
    m_Driver.AllowError(Words(m_Script.lines[i].arguments).TakeRest());
  }
}

void ScriptRunner::Run(const std::function<void(const ScriptLine&)>& beforeLine) {
  m_Driver.variables = m_Progress.variables;
  while (m_Progress.line < m_Script.lines.size()) {
    const ScriptLine& line = m_Script.lines[m_Progress.line];
    if (beforeLine) beforeLine(line);
    // A copy, because a loop comes back to its first line and must read the words from the start
    // again.
    Words words = line.arguments;
    const size_t next = Execute(line, words);
    words.ExpectEnd();
    m_Driver.FailOnErrors();
    // Moves on only after the checks, so that a failure leaves the progress at its line, and
    // before the return, so that the next launch starts behind `relaunch`.
    m_Progress.line = next;
    if (line.command == "relaunch") return;
  }
  m_Progress.finished = true;
}

size_t ScriptRunner::Execute(const ScriptLine& line, Words& words) {
  const size_t next = m_Progress.line + 1, pastBlock = line.partner + 1;
  if (line.command == "if") return ScriptCondition(words, m_Driver.variables).Holds() ? next : pastBlock;
  if (line.command == "else") return pastBlock;
  if (line.command == "while" || line.command == "repeat") return EntersLoop(line, words) ? next : pastBlock;
  // Only loops have an entry in the rounds, so the `end` of an `if` or `else` simply falls
  // through.
  if (line.command == "end") return m_Progress.rounds.contains(line.partner) ? line.partner : next;

  if (line.command == "relaunch") {
    const double away = words.AtEnd() ? 0 : words.TakeNumber("the seconds away");
    // Rounded up, so the next launch is never early: 12.5 s and 10 s away give 23.
    m_Progress.unixSeconds = std::llround(std::ceil(static_cast<double>(Host::UnixMilliseconds()) / 1000 + away));
    m_Progress.variables = m_Driver.variables;
  } else if (line.command == "allow-error") {
    if (words.AtEnd()) throw DriveFailure("the text is missing");
    m_Driver.AllowError(m_Progress.allowedErrors.emplace_back(words.TakeRest()));
  } else {
    ScriptCommand::Find(line.command)(m_Driver, words);
  }
  return next;
}

bool ScriptRunner::EntersLoop(const ScriptLine& line, Words& words) {
  const int round = ++m_Progress.rounds[m_Progress.line];
  const bool counted = line.command == "repeat";
  if (!counted && round > kMostRounds) throw DriveFailure(fmt::format("still going after {} rounds", kMostRounds));
  const bool enters =
      counted ? round <= words.TakeNumber("the count") : ScriptCondition(words, m_Driver.variables).Holds();
  // `repeat 3` enters in rounds 1 to 3 and leaves in round 4. Forgetting the count lets an inner
  // loop start at 1 again when the outer one comes round.
  if (!enters) m_Progress.rounds.erase(m_Progress.line);
  return enters;
}
