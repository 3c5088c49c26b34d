#include "engine/render/raster/FillCut.h"

#include <cmath>
#include <numbers>

#include "engine/render/raster/PixelMath.h"

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// How many pixels inside the filled part a point lies. `point` is from the middle, y up.
float Depth(Vector2 point, Vector2 size, FillMode mode, float amount, bool reverse) {
  const float direction = reverse ? -1 : 1;
  if (mode == FillMode::Horizontal) return (amount - 0.5f) * size.x - direction * point.x;
  if (mode == FillMode::Vertical) return (amount - 0.5f) * size.y - direction * point.y;
  const float angle = std::atan2(direction * point.x, point.y);
  return (amount * kTurn - (angle < 0 ? angle + kTurn : angle)) * std::hypot(point.x, point.y);
}

}  // namespace

void CutToFill(Bitmap& bitmap, FillMode mode, float amount, bool reverse) {
  const Vector2 size(bitmap.Width(), bitmap.Height());
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      Pixel& pixel = bitmap.Row(y)[x];
      if (pixel == 0) continue;
      const float depth = Depth({x + 0.5f - size.x / 2, size.y / 2 - y - 0.5f}, size, mode, amount, reverse);
      pixel = Faded(pixel, static_cast<uint32_t>(std::clamp(depth + 0.5f, 0.0f, 1.0f) * 255));
    }
  }
}
