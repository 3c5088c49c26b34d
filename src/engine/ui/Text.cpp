/*
 * Shapes and measures a text, fits it into its node's rectangle and hands it to the painter.
 * Shaped and Fitted share one cached layout, m_Layout, which is given the current text and style
 * at each use, so fields assigned directly are seen at once. Only the parent layout has to be told
 * of a change, which NoticeChanges does by comparing with what it last recorded.
 */
#include "engine/ui/Text.h"

#include <utf8proc.h>

#include "engine/render/Painter.h"

REGISTER(Text)
REGISTER(WorldText)

Text::Text() {
  color = kInkColor;
  raycastTarget = false;
}

void Text::SetText(std::string newText) {
  text = std::move(newText);
  NoticeChanges();
}

void Text::NoticeChanges() {
  if (text == m_LaidOutText && Style() == m_LaidOutStyle) return;
  m_LaidOutText = text;
  m_LaidOutStyle = Style();
  MarkLayoutDirty(node());
}

TextStyle Text::Style() const {
  // Without bestFit the smallest size equals the full one, which leaves no range to shrink in.
  return {fontSize, bestFit ? minFontSize : fontSize, lineSpacing, textAlign, heavy, richText, wrap};
}

Rect Text::Box() const { return Scaling(Vector2(UnitsPerLocalUnit())).Bounds(node()->LocalRect()); }

TextLayout& Text::Shaped() const {
  m_Layout.SetText(text, Style());
  return m_Layout;
}

const TextLayout& Text::Fitted() const {
  Shaped().FitInto(Room());
  return m_Layout;
}

// Rounded up so that the width asked for is never less than the line needs: 99.2 becomes 100.
float Text::PreferredWidth() const { return std::ceil(Shaped().Measure().x); }

float Text::PreferredHeight(float width) const { return std::ceil(Shaped().Measure(width).y); }

float Text::MeasureWidth(std::string_view other) const {
  // A layout of its own keeps the cached one on this text.
  TextLayout layout;
  layout.SetText(other, Style());
  return layout.Measure().x;
}

std::string Text::PlainText() const {
  std::string plain;
  for (const StyledCharacter& character : ReadMarkup(text, richText)) {
    utf8proc_uint8_t bytes[4];
    plain.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character.code), bytes));
  }
  return plain;
}

Vector2 Text::CaretPosition(int byteOffset) const {
  const TextLayout& layout = Fitted();
  // The caret is measured downwards from the top left while the node's y runs upwards, hence the
  // -1.
  return (layout.TopLeftIn(Box()) + layout.CaretAt(byteOffset) * Vector2(1, -1)) / UnitsPerLocalUnit();
}

Rect Text::LinesRect() const {
  const TextLayout& layout = Fitted();
  const Vector2 topLeft = layout.TopLeftIn(Box());
  const Vector2 size = layout.Size();
  const float units = UnitsPerLocalUnit();
  return {Vector2(topLeft.x, topLeft.y - size.y) / units, Vector2(topLeft.x + size.x, topLeft.y) / units};
}

void Text::PrepareToDraw() const {
  if (!text.empty()) Fitted();
}

void Text::Draw(Painter& painter) const {
  if (!text.empty()) painter.DrawText(Fitted(), Box(), {color, outline, outlineColor, grey}, &m_Shown);
}

Vector2 WorldText::Room() const {
  const Vector2 size = Box().Size();
  return {size.x > 0 ? size.x : TextLayout::kUnbounded, size.y > 0 ? size.y : TextLayout::kUnbounded};
}
