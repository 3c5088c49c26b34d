#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kSpaces = " \t\r\n";

// Usable while compiling too: field names are trimmed so.
constexpr std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// Every piece between separators, empty ones included.
std::vector<std::string> SplitText(std::string_view text, char separator);
// The words between runs of white space.
std::vector<std::string> SplitWords(std::string_view text);

// Strict parsers: the whole text must be the number, whatever the locale.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
std::optional<std::vector<float>> ParseNumbers(std::string_view text);
