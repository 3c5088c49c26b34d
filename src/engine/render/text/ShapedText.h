#pragma once

#include <string>
#include <vector>

#include "engine/render/text/Font.h"
#include "engine/render/text/Markup.h"

// A text as one long row of glyphs, each from the first font that has it, with the places where a line may break.
class ShapedText {
 public:
  struct Glyph : Font::Glyph {
    const Font* font = nullptr;  // Null for a line feed.
    StyledCharacter style;
    bool mayStartLine = false;

    bool IsSpace() const { return style.code == ' ' || style.code == U'\u3000'; }
  };

  ShapedText() = default;
  ShapedText(std::string_view text, bool heavy, bool readTags);

  const std::vector<Glyph>& Glyphs() const { return m_Glyphs; }
  // The characters that no font has.
  const std::string& Missing() const { return m_Missing; }

 private:
  std::vector<Glyph> m_Glyphs;
  std::string m_Missing;
};
