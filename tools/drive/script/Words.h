#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words of one script line, read from left to right. Blanks part them, double quotes hold them together and
// `#` starts a comment. Every reader throws DriveFailure when the next word is missing or of the wrong kind.
class Words {
 public:
  Words() = default;
  explicit Words(std::string_view line);

  bool AtEnd() const { return m_Next >= m_Words.size(); }
  bool NextIsNumber() const;
  bool NextIsQuoted() const { return !AtEnd() && m_Words[m_Next].quoted; }
  // The word `ahead` places from the next one; empty past the end.
  std::string Peek(size_t ahead = 0) const;

  // `what` names the word in the complaint when it is missing.
  std::string Take(std::string_view what);
  double TakeNumber(std::string_view what);
  // All remaining words, joined by blanks.
  std::string TakeRest();
  // Takes the next word if it is this keyword, written without quotes.
  bool Accept(std::string_view keyword);
  void Expect(std::string_view keyword);
  void ExpectEnd() const;

 private:
  struct Word {
    std::string text;
    bool quoted = false;
  };

  std::vector<Word> m_Words;
  size_t m_Next = 0;
};

// Reads a whole text as a number. A long double holds every 64-bit amount exactly.
bool ReadAmount(const std::string& text, long double& number);
