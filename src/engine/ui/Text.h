#pragma once

#include <string>

#include "engine/render/Painter.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

// Latin, Chinese and emoji text within its rectangle, with <color=#rrggbb>, <b> and <size=24> tags. What does not fit
// sticks out rather than vanishing. It lets the pointer through unless raycastTarget is set.
class Text : public Graphic, public LayoutSource {
  COMPONENT(Text, Graphic, text, fontSize, heavy, textAlign, wrap, lineSpacing, richText, bestFit, minFontSize, outline,
            outlineColor)

 public:
  Text();

  // Assigning the fields works too; the layout then hears of it at the end of the frame.
  void SetText(std::string newText);

  // The size that it needs at the full font size: unwrapped, and wrapped to a width or to its present one.
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  float PreferredHeight() const { return PreferredHeight(node()->Size().x); }
  bool CanShrink() const override { return wrap || bestFit; }
  // The width of another text on one line, in this one's style.
  float MeasureWidth(std::string_view other) const;

  // As it stands in its rectangle now.
  int LineCount() const { return Fitted().LineCount(); }
  float FittedFontSize() const { return Fitted().FontSize(); }
  // It sticks out of its rectangle, or a word had to be cut in two.
  bool Overflows() const { return Fitted().Overflows(); }
  // The rectangle that its lines take as they stand, in the node's coordinates: the widest line across, all the lines
  // down. It lies outside the node's rectangle where the text overflows.
  Rect LinesRect() const;
  // The characters that no font has.
  const std::string& MissingGlyphs() const { return Shaped().MissingGlyphs(); }
  // The text without its tags.
  std::string PlainText() const;
  // The middle of a caret before the character that starts at that byte, in the node's coordinates.
  Vector2 CaretPosition(int byteOffset) const;

  void LateFrameTick() override { NoticeChanges(); }
  void Draw(Painter& painter) const override;
  // Lays the text out, and shapes it, where it changed.
  void PrepareToDraw() const override;

  std::string text;
  float fontSize = 24;
  bool heavy = false;  // Lato Black instead of Bold: for titles, numbers and buttons.
  TextAlign textAlign = TextAlign::Center;
  bool wrap = true;
  float lineSpacing = 1;
  bool richText = true;
  bool bestFit = false;  // Shrinks as far as minFontSize to fit.
  float minFontSize = 16;
  float outline = 0;  // Its width in units.
  Color outlineColor = kInkColor;

 protected:
  // The rectangle that it is set in, in UI units, and how much room the lines may take.
  Rect Box() const;
  virtual Vector2 Room() const { return Box().Size(); }

 private:
  TextStyle Style() const;
  TextLayout& Shaped() const;
  const TextLayout& Fitted() const;
  void NoticeChanges();

  mutable TextLayout m_Layout;
  mutable Painter::ShownText m_Shown;
  std::string m_LaidOutText;
  TextStyle m_LaidOutStyle;
};

// Text in the scene. Its font size and outline are in UI units, its node in world units. On an axis where the node has
// no size, the text has all the room it needs and is aligned on the node's position.
class WorldText : public Text {
  COMPONENT(WorldText, Text)

 public:
  float UnitsPerLocalUnit() const override { return kUnitsPerWorldUnit; }
  float PreferredWidth() const override { return 0; }
  float PreferredHeight(float width) const override { return 0; }

 protected:
  Vector2 Room() const override;
};
