/*
 * Cuts text into pieces or words and parses numbers by way of one strict template that reports
 * failure as an empty optional.
 */
#include "engine/base/Strings.h"

#include <charconv>

namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // "12 " stops before the end and is refused, as are "", "+5" and values out of range.
  return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace

std::vector<std::string> SplitText(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    // At the last piece `end` is npos, and substr clamps the huge count. "a,,b," gives "a", "",
    // "b" and "".
    pieces.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(kSpaces); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(kSpaces, start);
    words.emplace_back(text.substr(start, end - start));
    // After a word that ends the text, searching from npos finds nothing, which ends the loop.
    start = text.find_first_not_of(kSpaces, end);
  }
  return words;
}

std::optional<int64_t> ParseInteger(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<double> ParseNumber(std::string_view text) { return ParseWhole<double>(text); }

std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& word : SplitWords(text)) {
    const auto number = ParseWhole<float>(word);
    // One bad word discards the whole list, whereas blank text gives an empty list.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}
