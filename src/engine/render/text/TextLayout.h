#pragma once

#include <string>
#include <vector>

#include "engine/render/text/ShapedText.h"
#include "engine/render/text/TextStyle.h"

// A text broken into lines for a box. It is measured in units, never in pixels, so it is the same in every window and
// without one. Positions are from the top left of the block of lines, y down.
class TextLayout {
 public:
  static constexpr float kUnbounded = 1e6f;
  static constexpr float kLineHeight = 1.2f;  // In ems.

  // Both do nothing when nothing has changed, so call them before every use.
  void SetText(std::string_view text, const TextStyle& style);
  void FitInto(Vector2 box);

  // The size at the full font size, were the lines at most `width` long.
  Vector2 Measure(float width = kUnbounded) const;
  const std::string& MissingGlyphs() const { return m_Shaped.Missing(); }

  // These describe the last FitInto().
  Vector2 Size() const { return m_Block.size; }
  float FontSize() const { return m_Block.fontSize; }
  int LineCount() const { return static_cast<int>(m_Block.lines.size()); }
  // The lines stick out of the box, or a word had to be cut in two.
  bool Overflows() const { return !Fits(m_Block, m_Box); }
  // The top left of the block within `box`, whose y points up.
  Vector2 TopLeftIn(const Rect& box) const;
  // The middle of a caret standing before the character that starts at `byteOffset`.
  Vector2 CaretAt(int byteOffset) const;
  // Changes whenever the glyphs move; the same for every layout of the same text, style and box.
  uint64_t Revision() const { return m_Revision; }

  // Draws opaquely, `scale` pixels to a unit, with the block's top left at pixel `corner`.
  void Rasterise(Bitmap& target, Vector2 corner, float scale, const TextPaint& paint) const;

 private:
  struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0;
    float fontSize = 0;  // Of its largest glyph.
    float top = 0;
  };
  struct Block {
    std::vector<Line> lines;
    Vector2 size{0, 0};
    float fontSize = 0;
    bool cutsWord = false;
  };

  static bool Fits(const Block& block, Vector2 box);
  Block Break(float fontSize, float width) const;
  Line TakeLine(size_t first, float width, Block& block) const;
  float SizeOf(const ShapedText::Glyph& glyph, const Block& block) const;
  float StartOf(const Line& line) const;
  // 0, 0.5 or 1 on each axis, from the top left.
  Vector2 Alignment() const;

  std::string m_Text;
  TextStyle m_Style;
  ShapedText m_Shaped;
  Vector2 m_Box{0, 0};
  Block m_Block;
  uint64_t m_Revision = 0;  // 0 while the lines are out of date.
};
