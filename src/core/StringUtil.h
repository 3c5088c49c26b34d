#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"

// Everyday operations on UTF-8 text. White space and letter case mean the ASCII kind.
namespace StringUtil {

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
inline std::string Trim(std::string_view text) { return std::string(TrimSpaces(text)); }
std::string ToLower(std::string_view text);
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
inline std::vector<std::string> Split(std::string_view text, char separator) { return SplitText(text, separator); }
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Concat(std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4 = "");

// One string for each character; bytes that are not UTF-8 are dropped.
std::vector<std::string> Characters(std::string_view text);
// The UTF-8 form of a code point.
std::string FromCodePoint(char32_t codePoint);

// The calling thread's scratch text, emptied. Take its content before the next call.
std::string& GetShareStringBuilder();

}  // namespace StringUtil

// Helpers for path texts. They throw std::invalid_argument where the text lacks what they look for.
namespace Utility::Text {

// The parts before and after the last slash or backslash.
std::pair<std::string, std::string> SplitPathName(const std::string& path);
std::string GetAfterStr(const std::string& text, const std::string& part, bool includeSelf = true);
// For a name with exactly one ".".
std::string RemoveSuffix(const std::string& name);

}  // namespace Utility::Text
