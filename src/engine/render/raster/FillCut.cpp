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

// What RoughAngle may be off by, with room to spare: its polynomial is off by 0.0015 at most.
constexpr float kRoughAngleError = 0.004f;

// std::atan2(y, x) to within kRoughAngleError, at a small part of its cost.
float RoughAngle(float y, float x) {
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  const float across = std::abs(x), up = std::abs(y);
  if (across == 0 && up == 0) return 0;
  const bool steep = up > across;
  const float z = steep ? across / up : up / across;
  float angle = (kQuarter / 2) * z - z * (z - 1) * (0.2447f + 0.0663f * z);
  if (steep) angle = kQuarter - angle;
  if (x < 0) angle = 2 * kQuarter - angle;
  return y < 0 ? -angle : angle;
}

// Of a radial cut, whether a pixel lies a whole pixel or more inside (1) or outside (-1) its edges, which a rough
// angle tells for most pixels; 0 where only the exact depth tells. The rough angle has the sign of the exact one, so
// both turn from a whole turn to none at the same place.
int RadialSide(Vector2 point, float amount, bool reverse) {
  const float rough = RoughAngle((reverse ? -1 : 1) * point.x, point.y);
  const float ahead = amount * kTurn - (rough < 0 ? rough + kTurn : rough);
  const float distance = std::sqrt(point.x * point.x + point.y * point.y);
  if ((ahead - kRoughAngleError) * distance >= 1) return 1;
  if ((ahead + kRoughAngleError) * distance <= -1) return -1;
  return 0;
}

}  // namespace

void CutToFill(Bitmap& bitmap, FillMode mode, float amount, bool reverse) {
  const Vector2 size(bitmap.Width(), bitmap.Height());
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      Pixel& pixel = bitmap.Row(y)[x];
      if (pixel == 0) continue;
      const Vector2 point(x + 0.5f - size.x / 2, size.y / 2 - y - 0.5f);
      // A radial cut's exact depth costs an arc tangent: pixels well inside are kept, those well outside cleared, as
      // the exact depth would.
      if (mode == FillMode::Radial) {
        const int side = RadialSide(point, amount, reverse);
        if (side > 0) continue;
        if (side < 0) {
          pixel = 0;
          continue;
        }
      }
      const float depth = Depth(point, size, mode, amount, reverse);
      pixel = Faded(pixel, static_cast<uint32_t>(std::clamp(depth + 0.5f, 0.0f, 1.0f) * 255));
    }
  }
}
