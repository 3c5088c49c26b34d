#include "engine/render/ScreenFilter.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/base/Logging.h"
#include "engine/render/Camera.h"
#include "engine/render/raster/PixelMath.h"
#include "engine/render/raster/PixelWorkers.h"

REGISTER(ScreenFilter)
REGISTER(FlashWhiteFilter)
REGISTER(DistortionFilter)

namespace {

constexpr int kFilterBandRows = 32;
// The flash's white breathes between these shares of its intensity.
constexpr float kShimmerLow = 0.8f, kShimmerHigh = 1.0f;
constexpr Pixel kBlackPixel = 0xff000000;

float HalfDiagonal(const Bitmap& picture) { return 0.5f * std::hypot(picture.Width(), picture.Height()); }

uint32_t ToByte(float share) { return static_cast<uint32_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f); }

// The picture's pixel at a point between pixels, from the four around it; the edges are held.
Pixel Sampled(const Bitmap& picture, float x, float y) {
  const float left = std::floor(x), top = std::floor(y);
  const auto fx = static_cast<uint32_t>((x - left) * 255 + 0.5f), fy = static_cast<uint32_t>((y - top) * 255 + 0.5f);
  const int x0 = std::clamp(static_cast<int>(left), 0, picture.Width() - 1);
  const int y0 = std::clamp(static_cast<int>(top), 0, picture.Height() - 1);
  const int x1 = std::min(x0 + 1, picture.Width() - 1), y1 = std::min(y0 + 1, picture.Height() - 1);
  const Pixel* upper = picture.Row(y0);
  const Pixel* lower = picture.Row(y1);
  const Pixel above = Faded(upper[x0], 255 - fx) + Faded(upper[x1], fx);
  const Pixel below = Faded(lower[x0], 255 - fx) + Faded(lower[x1], fx);
  return Faded(above, 255 - fy) + Faded(below, fy);
}

}  // namespace

std::vector<const ScreenFilter*> ScreenFilter::OfMainCamera() {
  std::vector<const ScreenFilter*> filters;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return filters;
  for (const Ref<ScreenFilter>& filter : camera->node()->GetComponents<ScreenFilter>()) {
    if (filter->IsActiveAndEnabled() && filter->Runs()) filters.push_back(filter.Get());
  }
  return filters;
}

void ScreenFilter::ApplyAll(const std::vector<const ScreenFilter*>& filters, const Bitmap& clean, Bitmap& picture,
                            float pixelsPerUnit) {
  const int bands = (picture.Height() + kFilterBandRows - 1) / kFilterBandRows;
  const auto share = [&](const ScreenFilter& filter, const Bitmap& source) {
    const FilterFrame frame{source, picture, pixelsPerUnit, Time::UnscaledNow()};
    PixelWorkers::ShareWide(bands, [&](int band) {
      const int top = band * kFilterBandRows;
      filter.Apply(frame, top, std::min(picture.Height(), top + kFilterBandRows));
    });
  };
  // Until a filter has written the picture, it holds whatever was there: the clean picture is its source.
  bool written = false;
  static Bitmap before;
  for (const ScreenFilter* filter : filters) {
    if (!written) {
      share(*filter, clean);
      written = true;
    } else if (filter->ReadsAround()) {
      before.TakeRowsOf(picture, 0, picture.Height());
      share(*filter, before);
    } else {
      share(*filter, picture);
    }
  }
  if (!written) picture.TakeRowsOf(clean, 0, picture.Height());
}

bool ScreenFilter::RunsProgram(const Shader& shader, std::string_view program) const {
  if (!shader || shader.Program() == program) return true;
  if (!std::exchange(m_Refused, true)) {
    LogError(fmt::format("{} on {} runs the program {}, not {} of the shader {}", Class().name, node()->Name(), program,
                         shader.Program(), shader.Name()));
  }
  return false;
}

void FlashWhiteFilter::Apply(const FilterFrame& frame, int top, int bottom) const {
  const Bitmap& picture = frame.target;
  const float middleX = posX * picture.Width(), middleY = (1 - posY) * picture.Height();
  const float whole = std::max(size, 0.0f) * HalfDiagonal(picture);
  const float shimmer =
      std::lerp(kShimmerLow, kShimmerHigh, 0.5f + 0.5f * static_cast<float>(std::sin(speed * frame.seconds)));
  const float strongest = std::clamp(intensity, 0.0f, 1.0f) * shimmer;
  // The white grows with the square of the distance, which needs no root.
  const float perSquare = whole > 0 ? strongest / (whole * whole) : 0;
  for (int y = top; y < bottom; ++y) {
    const Pixel* from = frame.source.Row(y);
    Pixel* to = frame.target.Row(y);
    const float dy = y + 0.5f - middleY;
    for (int x = 0; x < picture.Width(); ++x) {
      const float dx = x + 0.5f - middleX;
      const float white = whole > 0 ? std::min(strongest, (dx * dx + dy * dy) * perSquare) : strongest;
      to[x] = Over(Faded(kWhitePixel, ToByte(white)), from[x]);
    }
  }
}

float DistortionFilter::NearAt(double seconds) const {
  if (!autoAnimatedNear) return distance;
  return distance + size * static_cast<float>(std::sin(autoAnimatedNearSpeed * seconds));
}

void DistortionFilter::Apply(const FilterFrame& frame, int top, int bottom) const {
  const Bitmap& source = frame.source;
  const int width = source.Width();
  const float middleX = 0.5f * width, middleY = 0.5f * source.Height();
  const float unit = HalfDiagonal(source);
  const float near = NearAt(frame.seconds) * unit, half = std::max(size, 0.0f) * unit;
  const float inner = std::max(0.0f, near - half), outer = near + half;
  const float bend = distortionSize * frame.pixelsPerUnit;
  const float ripple = fixDistance > 0 ? 2 * std::numbers::pi_v<float> / (fixDistance * frame.pixelsPerUnit) : 0;
  for (int y = top; y < bottom; ++y) {
    const Pixel* from = source.Row(y);
    Pixel* to = frame.target.Row(y);
    // Outside the ring the picture is as it was, or black where the bending is shown.
    const auto keep = [&](int begin, int end) {
      if (visualize) {
        std::fill(to + begin, to + end, kBlackPixel);
      } else {
        std::memcpy(to + begin, from + begin, (end - begin) * sizeof(Pixel));
      }
    };
    if (half <= 0) {
      keep(0, width);
      continue;
    }
    const float dy = y + 0.5f - middleY;
    // The ring crosses the row in at most two runs of pixels, left and right of the middle; the rest is copied.
    const float outerReach = outer * outer - dy * dy;
    const float innerReach = inner * inner - dy * dy;
    const float farX = outerReach > 0 ? std::sqrt(outerReach) : -1;
    const float nearX = innerReach > 0 ? std::sqrt(innerReach) : 0;
    int runs[2][2] = {{0, 0}, {0, 0}};
    if (farX >= 0) {
      const auto clampX = [&](float x) { return std::clamp(static_cast<int>(std::floor(x)), 0, width); };
      runs[0][0] = clampX(middleX - farX - 1);
      runs[0][1] = clampX(middleX - nearX + 1);
      runs[1][0] = std::max(runs[0][1], clampX(middleX + nearX - 1));
      runs[1][1] = clampX(middleX + farX + 1);
    }
    int copied = 0;
    for (const auto& [begin, end] : runs) {
      if (begin >= end) continue;
      keep(copied, begin);
      for (int x = begin; x < end; ++x) {
        const float dx = x + 0.5f - middleX;
        const float reach = std::sqrt(dx * dx + dy * dy);
        const float strength = 1 - std::abs(reach - near) / half;
        if (strength <= 0 || reach <= 0) {
          keep(x, x + 1);
          continue;
        }
        // The waves round the ring from the angle's cosine and sine, without an arc tangent: sin(nθ) by recurrence.
        const float cosine = dx / reach, sine = dy / reach;
        float waveSine = 0, waveCosine = 1;
        for (int i = 0; i < distortionLevel; ++i) {
          const float next = waveSine * cosine + waveCosine * sine;
          waveCosine = waveCosine * cosine - waveSine * sine;
          waveSine = next;
        }
        const float eased = strength * strength;
        if (visualize) {
          to[x] = Over(Faded(kWhitePixel, ToByte(eased)), kBlackPixel);
          continue;
        }
        const float shift = bend * eased * waveSine * std::cos(ripple * reach);
        const Pixel bent = Sampled(source, x + 0.5f - cosine * shift - 0.5f, y + 0.5f - sine * shift - 0.5f);
        to[x] = Over(Faded(kWhitePixel, ToByte(lightIntensity * eased)), bent);
      }
      copied = end;
    }
    keep(copied, width);
  }
}
