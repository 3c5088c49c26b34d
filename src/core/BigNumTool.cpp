/*
 * Keeps the leading digits and one decimal, and replaces the rest by a suffix per three digits.
 */
#include "core/BigNumTool.h"

#include <array>

std::string BigNumTool::GetValue(const std::string& value) {
  static constexpr std::array kSuffixes{"K", "M", "B", "T", "Q", "Aa", "Ab", "Ac", "Ad", "Ae"};
  constexpr size_t kDigitsPerSuffix = 3;

  if (value.find('-') != std::string::npos) return "0";
  if (value.size() <= kDigitsPerSuffix) return value;
  // Subtracting 1 leaves one to three digits before the point: "123456" has 1 group, keeps 3 and
  // gives "123.4K".
  const size_t groups = (value.size() - 1) / kDigitsPerSuffix;
  if (groups > kSuffixes.size()) return "";
  const size_t kept = value.size() - groups * kDigitsPerSuffix;
  return value.substr(0, kept) + '.' + value[kept] + kSuffixes[groups - 1];
}
