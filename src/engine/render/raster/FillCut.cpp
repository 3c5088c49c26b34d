#include "engine/render/raster/FillCut.h"

#include <array>
#include <cmath>
#include <numbers>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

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

#if defined(__SSE2__)
using Floats = __m128;

Floats Select(Floats mask, Floats yes, Floats no) { return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no)); }

// RadialSide of four points in a row, each step the same as there, so each lane comes out as it would alone.
__m128i RadialSides(Floats x, float y, float amount, bool reverse) {
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  const Floats sign = _mm_set1_ps(-0.0f);
  const Floats zero = _mm_setzero_ps();
  const Floats across = _mm_set1_ps(std::abs(y));
  const Floats turned = _mm_mul_ps(_mm_set1_ps(reverse ? -1.0f : 1.0f), x);  // RoughAngle's y; its x is `y`.
  const Floats up = _mm_andnot_ps(sign, turned);
  const Floats steep = _mm_cmpgt_ps(up, across);
  const Floats z = _mm_div_ps(Select(steep, across, up), Select(steep, up, across));
  const Floats poly = _mm_mul_ps(_mm_mul_ps(z, _mm_sub_ps(z, _mm_set1_ps(1))),
                                 _mm_add_ps(_mm_set1_ps(0.2447f), _mm_mul_ps(_mm_set1_ps(0.0663f), z)));
  Floats angle = _mm_sub_ps(_mm_mul_ps(_mm_set1_ps(kQuarter / 2), z), poly);
  angle = Select(steep, _mm_sub_ps(_mm_set1_ps(kQuarter), angle), angle);
  if (y < 0) angle = _mm_sub_ps(_mm_set1_ps(2 * kQuarter), angle);
  angle = Select(_mm_cmplt_ps(turned, zero), _mm_xor_ps(angle, sign), angle);
  const Floats still = _mm_and_ps(_mm_cmpeq_ps(across, zero), _mm_cmpeq_ps(up, zero));
  const Floats rough = _mm_andnot_ps(still, angle);

  const Floats wrapped = Select(_mm_cmplt_ps(rough, zero), _mm_add_ps(rough, _mm_set1_ps(kTurn)), rough);
  const Floats ahead = _mm_sub_ps(_mm_set1_ps(amount * kTurn), wrapped);
  const Floats distance = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(x, x), _mm_set1_ps(y * y)));
  const Floats one = _mm_set1_ps(1), error = _mm_set1_ps(kRoughAngleError);
  const Floats inside = _mm_cmpge_ps(_mm_mul_ps(_mm_sub_ps(ahead, error), distance), one);
  const Floats outside = _mm_cmple_ps(_mm_mul_ps(_mm_add_ps(ahead, error), distance), _mm_set1_ps(-1));
  // 1 inside, -1 outside, 0 where only the exact depth tells.
  return _mm_sub_epi32(_mm_and_si128(_mm_castps_si128(inside), _mm_set1_epi32(1)),
                       _mm_and_si128(_mm_castps_si128(_mm_andnot_ps(inside, outside)), _mm_set1_epi32(1)));
}
#endif

#if defined(__x86_64__)
using EightFloats = __m256;

[[gnu::target("avx2")]] EightFloats SelectEight(EightFloats mask, EightFloats yes, EightFloats no) {
  return _mm256_or_ps(_mm256_and_ps(mask, yes), _mm256_andnot_ps(mask, no));
}

// RadialSides of eight points in a row, through the same steps, so each lane comes out as it would there.
[[gnu::target("avx2")]] void RadialSidesOfEight(int x, float halfWidth, float y, float amount, bool reverse,
                                                int32_t* sides) {
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  const EightFloats across = _mm256_sub_ps(
      _mm256_add_ps(
          _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))),
          _mm256_set1_ps(0.5f)),
      _mm256_set1_ps(halfWidth));
  const EightFloats sign = _mm256_set1_ps(-0.0f);
  const EightFloats zero = _mm256_setzero_ps();
  const EightFloats height = _mm256_set1_ps(std::abs(y));
  const EightFloats turned = _mm256_mul_ps(_mm256_set1_ps(reverse ? -1.0f : 1.0f), across);
  const EightFloats up = _mm256_andnot_ps(sign, turned);
  const EightFloats steep = _mm256_cmp_ps(up, height, _CMP_GT_OQ);
  const EightFloats z = _mm256_div_ps(SelectEight(steep, height, up), SelectEight(steep, up, height));
  const EightFloats poly =
      _mm256_mul_ps(_mm256_mul_ps(z, _mm256_sub_ps(z, _mm256_set1_ps(1))),
                    _mm256_add_ps(_mm256_set1_ps(0.2447f), _mm256_mul_ps(_mm256_set1_ps(0.0663f), z)));
  EightFloats angle = _mm256_sub_ps(_mm256_mul_ps(_mm256_set1_ps(kQuarter / 2), z), poly);
  angle = SelectEight(steep, _mm256_sub_ps(_mm256_set1_ps(kQuarter), angle), angle);
  if (y < 0) angle = _mm256_sub_ps(_mm256_set1_ps(2 * kQuarter), angle);
  angle = SelectEight(_mm256_cmp_ps(turned, zero, _CMP_LT_OQ), _mm256_xor_ps(angle, sign), angle);
  const EightFloats still = _mm256_and_ps(_mm256_cmp_ps(height, zero, _CMP_EQ_OQ), _mm256_cmp_ps(up, zero, _CMP_EQ_OQ));
  const EightFloats rough = _mm256_andnot_ps(still, angle);

  const EightFloats wrapped =
      SelectEight(_mm256_cmp_ps(rough, zero, _CMP_LT_OQ), _mm256_add_ps(rough, _mm256_set1_ps(kTurn)), rough);
  const EightFloats ahead = _mm256_sub_ps(_mm256_set1_ps(amount * kTurn), wrapped);
  const EightFloats distance = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(across, across), _mm256_set1_ps(y * y)));
  const EightFloats one = _mm256_set1_ps(1), error = _mm256_set1_ps(kRoughAngleError);
  const EightFloats inside = _mm256_cmp_ps(_mm256_mul_ps(_mm256_sub_ps(ahead, error), distance), one, _CMP_GE_OQ);
  const EightFloats outside =
      _mm256_cmp_ps(_mm256_mul_ps(_mm256_add_ps(ahead, error), distance), _mm256_set1_ps(-1), _CMP_LE_OQ);
  const __m256i ones = _mm256_set1_epi32(1);
  const __m256i result =
      _mm256_sub_epi32(_mm256_and_si256(_mm256_castps_si256(inside), ones),
                       _mm256_and_si256(_mm256_castps_si256(_mm256_andnot_ps(inside, outside)), ones));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(sides), result);
}

// Whether the processor has AVX2, asked once.
const bool g_EightWide = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
#endif

}  // namespace

void CutRowToFill(Pixel* pixels, int y, int from, int to, int width, int height, FillMode mode, float amount,
                  bool reverse) {
  const Vector2 size(width, height);
  // Of a radial cut, where four or eight pixels at a time lie.
  std::array<int32_t, 8> sides{};
  int sidesFrom = -8, sidesTo = -8;
  for (int x = from; x < to; ++x) {
    Pixel& pixel = pixels[x - from];
    if (pixel == 0) continue;
    const Vector2 point(x + 0.5f - size.x / 2, size.y / 2 - y - 0.5f);
    // A radial cut's exact depth costs an arc tangent: pixels well inside are kept, those well outside cleared, as
    // the exact depth would.
    if (mode == FillMode::Radial) {
#if defined(__SSE2__)
      if (x >= sidesTo) {
#if defined(__x86_64__)
        if (g_EightWide && x + 8 <= to) {
          RadialSidesOfEight(x, size.x / 2, point.y, amount, reverse, sides.data());
          sidesFrom = x;
          sidesTo = x + 8;
        } else
#endif
            if (x + 4 <= to) {
          const Floats across =
              _mm_sub_ps(_mm_add_ps(_mm_cvtepi32_ps(_mm_setr_epi32(x, x + 1, x + 2, x + 3)), _mm_set1_ps(0.5f)),
                         _mm_set1_ps(size.x / 2));
          _mm_storeu_si128(reinterpret_cast<__m128i*>(sides.data()), RadialSides(across, point.y, amount, reverse));
          sidesFrom = x;
          sidesTo = x + 4;
        }
      }
      const int side = x < sidesTo ? sides[x - sidesFrom] : RadialSide(point, amount, reverse);
#else
      const int side = RadialSide(point, amount, reverse);
#endif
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

PixelRect CutChangesBetween(int width, int height, FillMode mode, float from, float to, bool reverse) {
  if (mode == FillMode::None || from == to) return {};
  const PixelRect whole{0, 0, width, height};
  const Vector2 size(width, height);
  const float low = std::min(from, to), high = std::max(from, to);
  // Where the middles of the pixels that may change lie, in the bitmap's pixels, y down.
  float left = 0, top = 0, right = size.x, bottom = size.y;
  // A pixel changes only where its depth lies within half a pixel of the edge at either share, or between the two
  // edges; past that, both shares keep it whole or clear it. The margin spares the rounding.
  constexpr float kLinearMargin = 2;
  if (mode == FillMode::Horizontal || mode == FillMode::Vertical) {
    const bool across = mode == FillMode::Horizontal;
    const float length = across ? size.x : size.y;
    // The edge lies where the depth is 0: at `direction` times (share - 0.5) times the length, from the middle.
    const float lowEdge = (low - 0.5f) * length, highEdge = (high - 0.5f) * length;
    const float first = (reverse ? -highEdge : lowEdge) - 0.5f - kLinearMargin;
    const float last = (reverse ? -lowEdge : highEdge) + 0.5f + kLinearMargin;
    if (across) {
      left = size.x / 2 + first, right = size.x / 2 + last;
    } else {
      top = size.y / 2 - last, bottom = size.y / 2 - first;
    }
  } else {
    // The slice between the two edges, each a ray from the middle, reaching the farthest corner; what lies within the
    // margin of it. A pixel off that lies a whole pixel or more, in its depth, on the same side of both edges, which
    // the rough angle tells to within kRoughAngleError of a turn, however far out.
    const float reach = std::hypot(size.x, size.y) / 2;
    const float margin = 2 + 2 * kRoughAngleError * reach + 1;
    const float direction = reverse ? -1 : 1;
    const float lowTurn = std::clamp(low * kTurn, 0.0f, kTurn), highTurn = std::clamp(high * kTurn, 0.0f, kTurn);
    left = right = size.x / 2;
    top = bottom = size.y / 2;
    const auto reachTo = [&](float angle) {
      const float x = size.x / 2 + direction * std::sin(angle) * reach, y = size.y / 2 - std::cos(angle) * reach;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    };
    reachTo(lowTurn);
    reachTo(highTurn);
    // The slice bulges out as far as the quarters of a turn that it spans.
    for (int quarter = 0; quarter <= 4; ++quarter) {
      const float angle = quarter * kTurn / 4;
      if (angle > lowTurn && angle < highTurn) reachTo(angle);
    }
    left -= margin, right += margin, top -= margin, bottom += margin;
  }
  // A pixel's middle lies half a pixel past its left and top.
  const auto floorOf = [](float value) { return static_cast<int>(std::max(-1.0f, std::floor(value - 0.5f))); };
  const auto ceilOf = [](float value) { return static_cast<int>(std::min(1e8f, std::ceil(value - 0.5f))) + 1; };
  return PixelRect{floorOf(left), floorOf(top), ceilOf(right), ceilOf(bottom)}.Intersection(whole);
}

void CutToFill(Bitmap& bitmap, FillMode mode, float amount, bool reverse) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    CutRowToFill(bitmap.Row(y), y, 0, bitmap.Width(), bitmap.Width(), bitmap.Height(), mode, amount, reverse);
  }
}
