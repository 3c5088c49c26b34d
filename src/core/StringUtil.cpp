/*
 * Splits, joins and recases text, and takes path names apart. Replace is built from Split and
 * Join, and ToLower shifts ASCII letters only, so the bytes of multi-byte characters pass through
 * unchanged. Single characters are decoded and encoded by utf8proc.
 */
#include "core/StringUtil.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <stdexcept>

namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string shifted(text);
  for (char& c : shifted) {
    // For ToLower, 'C' is 67 and becomes 67 - 65 + 97 = 99, which is 'c'.
    if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
  }
  return shifted;
}

}  // namespace

namespace StringUtil {

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

// Replacing "-" by "+" in "a-b" splits it into "a" and "b" and joins them as "a+b". Inserted text
// is not searched again, so `to` may contain `from`. An empty `from` leaves the text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Contains(text, from) ? Join(Split(text, from), to) : std::string(text);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at 0 forever without shortening the text, so it gives the whole
  // text as one piece.
  for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Concat(std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4) {
  return fmt::format("{}{}{}{}", s1, s2, s3, s4);
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  while (!text.empty()) {
    utf8proc_int32_t codePoint = 0;
    const auto size =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
    if (size > 0) characters.emplace_back(text.substr(0, size));
    // utf8proc_iterate returns a negative code for invalid bytes; stepping over one byte keeps the
    // loop moving and lets decoding resume at the next.
    text.remove_prefix(size > 0 ? size : 1);
  }
  return characters;
}

std::string FromCodePoint(char32_t codePoint) {
  utf8proc_uint8_t bytes[4];
  // The encoder returns how many bytes it wrote, at most 4. That is 0 beyond 0x10FFFF, which gives
  // an empty string.
  return {bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes)};
}

std::string& GetShareStringBuilder() {
  thread_local std::string SharedStringBuilder;
  SharedStringBuilder.clear();
  return SharedStringBuilder;
}

}  // namespace StringUtil

namespace Utility::Text {

std::pair<std::string, std::string> SplitPathName(const std::string& path) {
  // "a/b.png" gives "a" and "b.png"; a trailing slash leaves the second part empty.
  const size_t slash = path.find_last_of("/\\");
  if (slash == path.npos) return {"", path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

std::string GetAfterStr(const std::string& text, const std::string& part, bool includeSelf) {
  const size_t start = text.find(part);
  if (start == text.npos) throw std::invalid_argument(text + "中不包含" + part);
  // The first occurrence counts: for "res/ui/x" and "ui/" the result is "ui/x", or "x" without
  // includeSelf.
  return text.substr(includeSelf ? start : start + part.size());
}

std::string RemoveSuffix(const std::string& name) {
  const auto pieces = StringUtil::Split(name, '.');
  // "a.png" passes with two pieces, while "a" has one and "a.b.png" three.
  if (pieces.size() != 2) throw std::invalid_argument("格式不正确");
  return pieces[0];
}

}  // namespace Utility::Text
