/*
 * Cuts marked-up text in stages. SplitHardLines separates the written lines, SplitLines fills
 * lines of a given width, and SplitPieces turns a row into text and icon pieces. UnitLength
 * decides what may not be torn apart. SplitLines measures each such unit through SplitPieces, so
 * wrapping and display read the tags by the same rules. Nothing is kept between calls.
 */
#include "ui/text/CustomImageTextUtility.h"

#include <utf8proc.h>

#include "engine/ui/Text.h"

namespace {

constexpr std::string_view kColorEnd = "</color>";

// Only the text is lowered before comparing, so the tag has to be passed in lower case.
bool StartsWithTag(std::string_view text, std::string_view lowerCaseTag) {
  return text.size() >= lowerCaseTag.size() &&
         std::ranges::equal(text.substr(0, lowerCaseTag.size()), lowerCaseTag,
                            [](unsigned char written, char wanted) { return std::tolower(written) == wanted; });
}

// The length of the icon tag that the text starts with, or 0.
size_t IconTagLength(std::string_view text, std::string* name = nullptr) {
  // For "<Sprite=Cash_icon/>+100" the name starts at 8 and "/>" is at 17, so the name is
  // "Cash_icon" and the length 19.
  constexpr std::string_view kStart = "<sprite", kEnd = "/>";
  if (!StartsWithTag(text, kStart)) return 0;
  const size_t equals = text.find_first_not_of(' ', kStart.size()), end = text.find(kEnd);
  // The missing end is tested first: once "/>" is found, some character other than a space follows
  // the tag's word, so equals is a valid index.
  if (end == text.npos || text[equals] != '=') return 0;
  const size_t first = text.find_first_not_of(' ', equals + 1);
  if (name) *name = text.substr(first, end - first);
  return end + kEnd.size();
}

// The length of the colour run, tags included, that the text starts with, or 0.
size_t ColorRunLength(std::string_view text) {
  if (!StartsWithTag(text, "<color")) return 0;
  // Each "</" is tried in turn, so other closing tags inside the run are passed over. A colour
  // that is never closed gives 0.
  for (size_t at = text.find("</"); at != text.npos; at = text.find("</", at + 1)) {
    if (StartsWithTag(text.substr(at), kColorEnd)) return at + kColorEnd.size();
  }
  return 0;
}

// The length of what must stay on one line: a tag, a run, a word, or one character with the punctuation after it.
size_t UnitLength(std::string_view text) {
  size_t length = std::max(IconTagLength(text), ColorRunLength(text));
  bool inWord = false;
  while (length < text.size()) {
    utf8proc_int32_t code = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + length);
    // A malformed byte gives a negative size. Counting it as one byte keeps the loop moving.
    const auto size = std::max<utf8proc_ssize_t>(1, utf8proc_iterate(bytes, std::ssize(text) - length, &code));
    const bool isNarrow = code != ' ' && code != '<' && utf8proc_charwidth(code) < 2;
    const utf8proc_category_t category = utf8proc_category(code);
    const bool closes = category == UTF8PROC_CATEGORY_PO || category == UTF8PROC_CATEGORY_PE;
    // The first character decides whether this is a word. "Hi, you" gives "Hi,", then " ", then
    // "you", while a wide character stands alone but for the closing punctuation after it. A tag
    // or run takes such punctuation along too.
    if (length > 0 && !(inWord && isNarrow) && !closes) break;
    if (length == 0) inWord = isNarrow;
    length += size;
  }
  return length;
}

}  // namespace

std::vector<std::string> CustomImageTextUtility::SplitHardLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const bool isWritten = text.compare(i, 2, "\\n") == 0;
    if (isWritten || text[i] == '\n' || text[i] == '\r') {
      lines.emplace_back();
      // A written break is two characters, so the one after the backslash is skipped as well.
      i += isWritten;
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

std::vector<std::string> CustomImageTextUtility::SplitLines(const Text& style, float width, const std::string& text,
                                                            float iconWidth) {
  // A space counts for what it adds between two letters: with "ii" at 10 and "i i" at 16 it is 6.
  const float spaceWidth = style.MeasureWidth("i i") - style.MeasureWidth("ii");
  std::vector<std::string> lines(1);
  float used = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string unit(rest.substr(0, UnitLength(rest)));
    rest.remove_prefix(unit.size());
    float unitWidth = 0;
    for (const Piece& piece : SplitPieces(unit)) {
      unitWidth += piece.isIcon         ? iconWidth
                   : piece.value == " " ? spaceWidth
                                        : GetTextFlexibleWidth(style, piece.value);
    }
    used += unitWidth;
    // Reaching the width exactly already breaks: at width 100, a unit of 40 after 60 goes to the
    // next line. A space never starts a line this way, and the spaces before a break are dropped.
    if (used >= width && unit != " ") {
      while (lines.back().ends_with(' ')) lines.back().pop_back();
      lines.emplace_back();
      used = unitWidth;
    }
    lines.back() += unit;
  }
  // An empty text therefore gives no line at all.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<CustomImageTextUtility::Piece> CustomImageTextUtility::SplitPieces(const std::string& row) {
  std::vector<Piece> pieces;
  // A colour that is open at an icon is closed before it and opened again after it.
  std::string text, openColor;
  const auto endText = [&] {
    // Text that equals the open tag has nothing to show and makes no piece.
    // "<color=red>a<Sprite=b/>c</color>" becomes "<color=red>a</color>", the icon b and
    // "<color=red>c</color>".
    if (text != openColor) pieces.push_back({false, openColor.empty() ? text : text + std::string(kColorEnd)});
    text = openColor;
  };
  for (std::string_view rest = row; !rest.empty();) {
    std::string icon;
    if (const size_t length = IconTagLength(rest, &icon)) {
      endText();
      pieces.push_back({true, icon});
      rest.remove_prefix(length);
      continue;
    }
    // Without a ">" the npos plus one wraps to 0, which leaves openColor empty.
    if (StartsWithTag(rest, "<color")) openColor = rest.substr(0, rest.find('>') + 1);
    if (StartsWithTag(rest, kColorEnd)) openColor.clear();
    text += rest.front();
    rest.remove_prefix(1);
  }
  endText();
  if (pieces.empty()) pieces.push_back({false, ""});
  return pieces;
}

float CustomImageTextUtility::GetTextFlexibleWidth(const Text& style, const std::string& text) {
  return style.MeasureWidth(text);
}
