#pragma once

#include "engine/base/Math.h"
#include "engine/reflection/Enum.h"

ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

inline constexpr Color kInkColor = Color::FromRgb(0x4a3428);

// What decides where the glyphs of a text go. Lengths are in UI units.
struct TextStyle {
  float fontSize = 24;
  float minFontSize = 24;  // Below `fontSize`, the text shrinks as far as this to fit its box.
  float lineSpacing = 1;
  TextAlign align = TextAlign::Center;
  bool heavy = false;
  bool richText = true;
  bool wrap = true;

  bool operator==(const TextStyle&) const = default;
};

// How the glyphs are coloured.
struct TextPaint {
  Color color;
  float outline = 0;
  Color outlineColor;
  bool grey = false;
};
