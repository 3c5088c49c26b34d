/*
 * Turns a fraction into the radial fill of a sprite, while Value gives back the number as it was
 * set, neither rounded nor clamped.
 */
#include "ui/widgets/SpriteCircleProgressBar.h"

#include "core/MathTools.h"
#include "engine/render/SpriteRenderer.h"

REGISTER(SpriteCircleProgressBar)

void SpriteCircleProgressBar::SetValue(float value) {
  constexpr int kFullTurn = 360;
  _value = value;
  circleSpr->fill = FillMode::Radial;
  // Rounding up keeps a small start visible: 0.001 is 0.36 of a degree and fills 1/360, while 1.2
  // gives 432 and is cut to 360.
  circleSpr->fillAmount = static_cast<float>(std::clamp(CeilToInt(value * kFullTurn), 0, kFullTurn)) / kFullTurn;
}

Color SpriteCircleProgressBar::color() const { return circleSpr->color; }

void SpriteCircleProgressBar::SetColor(Color color) { circleSpr->color = color; }
