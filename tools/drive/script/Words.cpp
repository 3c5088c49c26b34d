/*
 * Splits a line into words once, in the constructor, after which the readers only move `m_Next`
 * forward. Each word remembers whether it was quoted, so that a quoted keyword or number can be
 * told from a bare one. ReadAmount is the one rule for what counts as a number.
 */
#include "drive/script/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "drive/DriveFailure.h"

namespace {

// The carriage return is here for files with Windows line ends, where getline leaves it on the
// line.
constexpr std::string_view kBlanks = " \t\r";

// Reads from behind an opening quote to behind the closing one.
std::string ReadQuoted(std::string_view line, size_t& at) {
  std::string text;
  for (; at < line.size(); ++at) {
    if (line[at] == '"') {
      ++at;
      return text;
    }
    // A backslash makes the next character literal: `\"` gives a quote and `\n` a plain n.
    if (line[at] == '\\' && at + 1 < line.size()) ++at;
    text += line[at];
  }
  throw DriveFailure("a quote is not closed");
}

}  // namespace

bool ReadAmount(const std::string& text, long double& number) {
  // Keeps out what strtold would also take, such as `inf`, `nan`, hexadecimal and leading blanks.
  if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char* end = nullptr;
  number = std::strtold(text.c_str(), &end);
  // `1-2` has only allowed characters, but reading stops at the minus, so it is no number.
  return *end == '\0';
}

Words::Words(std::string_view line) {
  // A `#` starts a comment only where a word could start; `a#b` is one word.
  for (size_t at = line.find_first_not_of(kBlanks); at < line.size() && line[at] != '#';
       at = line.find_first_not_of(kBlanks, at)) {
    if (line[at] == '"') {
      m_Words.push_back({ReadQuoted(line, ++at), true});
      continue;
    }
    const size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    m_Words.push_back({std::string(line.substr(at, end - at)), false});
    at = end;
  }
}

bool Words::NextIsNumber() const {
  long double number = 0;
  return !NextIsQuoted() && ReadAmount(Peek(), number);
}

std::string Words::Peek(size_t ahead) const {
  return m_Next + ahead < m_Words.size() ? m_Words[m_Next + ahead].text : std::string();
}

std::string Words::Take(std::string_view what) {
  if (AtEnd()) throw DriveFailure(fmt::format("{} is missing", what));
  return m_Words[m_Next++].text;
}

double Words::TakeNumber(std::string_view what) {
  const std::string text = Take(what);
  long double number = 0;
  if (!ReadAmount(text, number)) throw DriveFailure(fmt::format("{} must be a number, not '{}'", what, text));
  return static_cast<double>(number);
}

std::string Words::TakeRest() {
  std::string rest;
  while (!AtEnd()) rest += (rest.empty() ? "" : " ") + m_Words[m_Next++].text;
  return rest;
}

bool Words::Accept(std::string_view keyword) {
  // A quoted word never matches, so a script can quote a text that happens to be a keyword.
  if (AtEnd() || NextIsQuoted() || Peek() != keyword) return false;
  ++m_Next;
  return true;
}

void Words::Expect(std::string_view keyword) {
  if (!Accept(keyword)) throw DriveFailure(fmt::format("expected '{}', found '{}'", keyword, Peek()));
}

void Words::ExpectEnd() const {
  if (!AtEnd()) throw DriveFailure(fmt::format("unexpected '{}'", Peek()));
}
