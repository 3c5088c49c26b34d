#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

REGISTER(SpriteRenderer)

namespace {

// In square UI units. Sprites up to this size are what figures are made of; larger ones are scenery.
constexpr float kLargestGlidingArea = 160 * 160;

}  // namespace

Rect SpriteRenderer::LocalBounds() const {
  const Vector2 size = node()->LocalRect().IsEmpty() ? sprite.Size() / kUnitsPerWorldUnit : node()->Size();
  const Vector2 pivot = glm::mix(sprite.Pivot(), 1.0f - sprite.Pivot(), glm::bvec2(flipX, flipY));
  return {-pivot * size, (1.0f - pivot) * size};
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;
  const Rect area = Scaling(Vector2(kUnitsPerWorldUnit)).Bounds(LocalBounds());
  const bool glides = node()->LocalRect().IsEmpty() && area.Width() * area.Height() <= kLargestGlidingArea;
  painter.DrawSprite(sprite, area, {color, grey, fill, fillAmount, fillReverse, flipX, flipY, glides});
}
