/*
 * Turns a text into glyphs in three steps: markup to characters, a font for each character, then
 * one Shape call for each run that shares a font. The characters, codes and fonts are parallel
 * arrays, so one index serves all three. A line feed has a null font, which ends a run and gives a
 * glyph of its own without advance.
 */
#include "engine/render/text/ShapedText.h"

namespace {

constexpr char32_t kAsText = 0xfe0e;
constexpr char32_t kAsEmoji = 0xfe0f;
constexpr char32_t kJoiner = 0x200d;
constexpr char32_t kKeycap = 0x20e3;
constexpr std::u32string_view kNeverFirst = U" \u3000!%),.:;?]}、。，．！？：；）】》〉」』〕”’…—～·％";
constexpr std::u32string_view kNeverLast = U"([{（【《〈「『〔“‘";

bool Within(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }

bool AttachesToPrevious(char32_t code) {
  return code == kAsText || code == kAsEmoji || code == kJoiner || code == kKeycap || Within(code, 0xe0020, 0xe007f);
}

// Chinese, Japanese and emoji need no space for a line to break.
bool IsWide(char32_t code) { return code >= 0x2e80; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // These bans win over the rules below: 好 and 。 are both wide, yet no break comes between them.
  // Spaces are among them, so a break falls after the last space of a row.
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  // A hyphen lets a letter start the next line but not a digit: "well-known" may part, "3-5" may
  // not.
  return before == ' ' || (before == '-' && after >= 'A') || before == U'—' || IsWide(before) || IsWide(after);
}

const Font& ChooseFont(char32_t code, char32_t next, bool heavy) {
  const Font& latin = Font::Get(heavy ? Font::Face::Black : Font::Face::Bold);
  if (next != kAsEmoji && latin.Has(code)) return latin;
  // Arrows and plain shapes should take the colour of their text.
  const bool plain = next == kAsText || Within(code, 0x2190, 0x21ff) || Within(code, 0x25a0, 0x25fc);
  const Font& emoji = Font::Get(Font::Face::Emoji);
  if ((next == kAsEmoji || !plain) && emoji.Has(code)) return emoji;
  const Font& cjk = Font::Get(Font::Face::Cjk);
  if (cjk.Has(code)) return cjk;
  // Plain shapes get the emoji font only here, once the CJK font has failed. What no font has
  // falls to the Latin one, whose glyph 0 marks it as missing.
  return emoji.Has(code) ? emoji : latin;
}

std::vector<const Font*> ChooseFonts(const std::vector<StyledCharacter>& characters, bool heavy) {
  std::vector<const Font*> fonts;
  for (size_t i = 0; i < characters.size(); ++i) {
    const char32_t code = characters[i].code;
    const Font* previous = i > 0 ? fonts.back() : nullptr;
    if (code == '\n') {
      fonts.push_back(nullptr);
    } else if (previous && (AttachesToPrevious(code) || characters[i - 1].code == kJoiner)) {
      // A joined sequence must stay in one run, or Shape would get its parts separately and could
      // not combine them.
      fonts.push_back(previous);
    } else {
      const char32_t next = i + 1 < characters.size() ? characters[i + 1].code : 0;
      fonts.push_back(&ChooseFont(code, next, heavy || characters[i].heavy));
    }
  }
  return fonts;
}

std::string_view CharacterAt(std::string_view text, size_t offset) {
  size_t end = offset + 1;
  while (end < text.size() && (text[end] & 0xc0) == 0x80) ++end;
  return text.substr(offset, end - offset);
}

}  // namespace

ShapedText::ShapedText(std::string_view text, bool heavy, bool readTags) {
  std::vector<StyledCharacter> characters = ReadMarkup(text, readTags);
  std::vector<char32_t> codes;
  for (StyledCharacter& character : characters) {
    if (character.code == '\t') character.code = ' ';
    codes.push_back(character.code);
  }
  const std::vector<const Font*> fonts = ChooseFonts(characters, heavy);

  for (size_t start = 0, end = 0; start < codes.size(); start = end) {
    const Font* font = fonts[end++];
    if (!font) {
      m_Glyphs.push_back({{}, nullptr, characters[start]});
      continue;
    }
    while (end < codes.size() && fonts[end] == font) ++end;
    for (const Font::Glyph& glyph : font->Shape(std::span(codes).subspan(start, end - start))) {
      // Shape counts from the start of its run: character 2 of a run that starts at 5 is character
      // 7 of the text.
      const size_t index = start + glyph.character;
      m_Glyphs.push_back(
          {glyph, font, characters[index], index > 0 && MayBreakBetween(codes[index - 1], codes[index])});
      if (glyph.id == 0) m_Missing += CharacterAt(text, characters[index].byteOffset);
    }
  }
}
