#include "engine/render/text/TextLayout.h"

#include <cmath>

namespace {

// A box made from a measurement must hold the same lines, whatever rounding happened on the way.
constexpr float kSlack = 0.5f;
// The top and bottom of a line are blank, so this much of it (in ems) may lie outside the box.
constexpr float kBlankHeight = 0.2f;

Pixel Opaque(Color color) { return ToPixel(color.WithAlpha(1)); }

// FNV-1a over the bytes of a plain value.
template <class T>
void Mix(uint64_t& hash, const T& value) {
  for (size_t i = 0; i < sizeof value; ++i)
    hash = (hash ^ reinterpret_cast<const unsigned char*>(&value)[i]) * 0x100000001b3;
}

// The same for every layout of the same text, style and box, which come out as the same glyphs in the same places:
// a popup opened again, with new texts, finds them rasterised already. The top bit keeps it apart from the raster
// cache's numbered sources.
uint64_t RevisionOf(std::string_view text, const TextStyle& style, Vector2 box) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const char letter : text) Mix(hash, letter);
  for (const float number : {style.fontSize, style.minFontSize, style.lineSpacing, box.x, box.y}) Mix(hash, number);
  Mix(hash, style.align);
  for (const bool flag : {style.heavy, style.richText, style.wrap}) Mix(hash, flag);
  return hash | uint64_t{1} << 63;
}

}  // namespace

void TextLayout::SetText(std::string_view text, const TextStyle& style) {
  if (text == m_Text && style == m_Style) return;
  if (text != m_Text || style.heavy != m_Style.heavy || style.richText != m_Style.richText) {
    m_Shaped = ShapedText(text, style.heavy, style.richText);
  }
  m_Text = text;
  m_Style = style;
  m_Revision = 0;
}

void TextLayout::FitInto(Vector2 box) {
  // A stretched rectangle's size wavers in its last digits as it moves.
  if (m_Revision != 0 && std::abs(box.x - m_Box.x) + std::abs(box.y - m_Box.y) < kSlack / 10) return;
  m_Box = box;
  m_Revision = RevisionOf(m_Text, m_Style, box);
  m_Block = Break(m_Style.fontSize, box.x);
  const float smallest = std::max(m_Style.minFontSize, 1.0f);
  while (m_Block.fontSize > smallest && !Fits(m_Block, box)) {
    m_Block = Break(std::max(m_Block.fontSize - 1, smallest), box.x);
  }
}

Vector2 TextLayout::Measure(float width) const { return Break(m_Style.fontSize, width).size; }

bool TextLayout::Fits(const Block& block, Vector2 box) {
  return !block.cutsWord && block.size.x <= box.x + kSlack &&
         block.size.y - kBlankHeight * block.fontSize <= box.y + kSlack;
}

TextLayout::Block TextLayout::Break(float fontSize, float width) const {
  Block block;
  block.fontSize = fontSize;
  const auto& glyphs = m_Shaped.Glyphs();
  if (glyphs.empty()) return block;
  float top = 0;
  for (size_t next = 0; next <= glyphs.size();) {
    Line line = TakeLine(next, m_Style.wrap && width > 0 ? width : kUnbounded, block);
    line.top = top;
    top += line.fontSize * kLineHeight * m_Style.lineSpacing;
    block.size = {std::max(block.size.x, line.width), line.top + line.fontSize * kLineHeight};
    block.lines.push_back(line);
    const bool wrapped = line.end < glyphs.size() && glyphs[line.end].font;
    next = wrapped ? line.end : line.end + 1;
  }
  return block;
}

TextLayout::Line TextLayout::TakeLine(size_t first, float width, Block& block) const {
  const auto& glyphs = m_Shaped.Glyphs();
  Line line{first, first, 0, 0};
  Line upToLastBreak = line;
  float pen = 0;
  for (; line.end < glyphs.size() && glyphs[line.end].font; ++line.end) {
    const ShapedText::Glyph& glyph = glyphs[line.end];
    if (glyph.mayStartLine) upToLastBreak = line;
    const float size = SizeOf(glyph, block);
    pen += glyph.advance * size;
    if (!glyph.IsSpace()) {
      if (pen > width + kSlack && line.end > first) {
        if (upToLastBreak.end > first) return upToLastBreak;
        block.cutsWord = true;
        return line;
      }
      line.width = pen;
    }
    line.fontSize = std::max(line.fontSize, size);
  }
  // Spaces before a wrap hang over the edge; those that the writer put at the end count.
  line.width = std::max(line.width, std::min(pen, width));
  if (line.end == first) line.fontSize = block.fontSize;
  return line;
}

float TextLayout::SizeOf(const ShapedText::Glyph& glyph, const Block& block) const {
  return glyph.style.size > 0 ? glyph.style.size * block.fontSize / m_Style.fontSize : block.fontSize;
}

Vector2 TextLayout::Alignment() const {
  const int cell = static_cast<int>(m_Style.align);
  return Vector2(cell % 3, cell / 3) / 2.0f;
}

float TextLayout::StartOf(const Line& line) const { return (m_Block.size.x - line.width) * Alignment().x; }

Vector2 TextLayout::TopLeftIn(const Rect& box) const {
  return {box.min.x + (box.Width() - m_Block.size.x) * Alignment().x,
          box.max.y - (box.Height() - m_Block.size.y) * Alignment().y};
}

Vector2 TextLayout::CaretAt(int byteOffset) const {
  const auto& glyphs = m_Shaped.Glyphs();
  Vector2 caret{0, m_Block.fontSize * kLineHeight * (0.5f - Alignment().y)};
  for (const Line& line : m_Block.lines) {
    caret = {StartOf(line), line.top + line.fontSize * kLineHeight / 2};
    for (size_t i = line.first; i < line.end; ++i) {
      if (glyphs[i].style.byteOffset >= byteOffset) return caret;
      caret.x += glyphs[i].advance * SizeOf(glyphs[i], m_Block);
    }
    if (line.end < glyphs.size() && !glyphs[line.end].font && glyphs[line.end].style.byteOffset >= byteOffset) break;
  }
  return caret;
}

void TextLayout::Rasterise(Bitmap& target, Vector2 corner, float scale, const TextPaint& paint) const {
  const auto forEachGlyph = [&](auto draw) {
    for (const Line& line : m_Block.lines) {
      const float baseline = line.top + line.fontSize * (kLineHeight / 2 + Font::kMiddle);
      Vector2 pen{corner.x + StartOf(line) * scale, std::round(corner.y + baseline * scale)};
      for (size_t i = line.first; i < line.end; ++i) {
        const ShapedText::Glyph& glyph = m_Shaped.Glyphs()[i];
        const float em = SizeOf(glyph, m_Block) * scale;
        if (!glyph.IsSpace()) draw(glyph, pen + Vector2(glyph.offset.x, -glyph.offset.y) * em, em);
        pen.x += glyph.advance * em;
      }
    }
  };
  if (paint.outline > 0) {
    forEachGlyph([&](const ShapedText::Glyph& glyph, Vector2 pen, float em) {
      if (glyph.font->IsEmoji()) return;
      glyph.font->DrawOutline(target, glyph.id, pen, em, paint.outline * scale, ToPixel(paint.outlineColor));
    });
  }
  forEachGlyph([&](const ShapedText::Glyph& glyph, Vector2 pen, float em) {
    if (glyph.font->IsEmoji()) return glyph.font->DrawEmoji(target, glyph.id, pen, em);
    const Pixel color = glyph.style.color ? ToPixel(*glyph.style.color) : Opaque(paint.color);
    glyph.font->DrawOutline(target, glyph.id, pen, em, 0, color);
  });
}
