#include "engine/render/ScreenFilter.h"

#include <cmath>
#include <cstring>
#include <functional>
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
// Positions between pixels in 256ths; far enough left of the picture for truncation to round down.
constexpr int kSubPixelBits = 8, kSubPixels = 1 << kSubPixelBits, kLeftOfPicture = 1 << 12;
// The ring's waves, kept as shares of this.
constexpr float kWaveScale = 32767;
constexpr float kReachesPerPixel = 4;
constexpr float kLeastBend = 1.0f / 16;  // Of a pixel.
// Where the ring's strength is below this, its bend is a few tenths of a pixel and its light a few 255ths at most.
constexpr float kFaintest = 0.2f;

// Rows [0, height) in bands over the pixel workers, each band's rows [top, bottom) on one thread.
void ShareRows(int height, const std::function<void(int top, int bottom)>& work) {
  PixelWorkers::ShareWide((height + kFilterBandRows - 1) / kFilterBandRows, [&](int band) {
    const int top = band * kFilterBandRows;
    work(top, std::min(height, top + kFilterBandRows));
  });
}

// Each pixel of the picture, over the pixel workers, with its place in the rows and its offset from a middle point.
template <class Each>
void ForEachPixelAround(const Bitmap& picture, float middleX, float middleY, const Each& each) {
  ShareRows(picture.Height(), [&](int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
      const float dy = y + 0.5f - middleY;
      const size_t row = static_cast<size_t>(y) * picture.Width();
      for (int x = 0; x < picture.Width(); ++x) each(row + x, x + 0.5f - middleX, dy);
    }
  });
}

float HalfDiagonal(const Bitmap& picture) { return 0.5f * std::hypot(picture.Width(), picture.Height()); }

uint32_t ToByte(float share) { return static_cast<uint32_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f); }

// An opaque pixel `white` / 255 of the way to white; it stays opaque.
Pixel Whitened(Pixel pixel, uint32_t white) { return pixel + Faded(~pixel & 0x00ffffff, white); }

// `share` / 256 of the way from one pixel to the other; the shares add up to a whole, so the same two give one back.
Pixel Mixed(Pixel from, Pixel to, uint32_t share) {
  // The odd channels' weighted sums land in place by the same shift that takes a channel down.
  static_assert(kSubPixelBits == 8);
  constexpr uint32_t kEven = 0x00ff00ff;
  const uint32_t rest = kSubPixels - share;
  return (((from & kEven) * rest + (to & kEven) * share) >> kSubPixelBits & kEven) |
         (((from >> 8 & kEven) * rest + (to >> 8 & kEven) * share) & ~kEven);
}

// The picture's pixel at a point between pixels, from the four around it; the edges are held.
Pixel Sampled(const Bitmap& picture, float x, float y) {
  const int fixedX = static_cast<int>((x + kLeftOfPicture) * kSubPixels) - kLeftOfPicture * kSubPixels;
  const int fixedY = static_cast<int>((y + kLeftOfPicture) * kSubPixels) - kLeftOfPicture * kSubPixels;
  const auto fx = static_cast<uint32_t>(fixedX & (kSubPixels - 1));
  const auto fy = static_cast<uint32_t>(fixedY & (kSubPixels - 1));
  const int x0 = std::clamp(fixedX >> kSubPixelBits, 0, picture.Width() - 1);
  const int y0 = std::clamp(fixedY >> kSubPixelBits, 0, picture.Height() - 1);
  const int x1 = std::min(x0 + 1, picture.Width() - 1), y1 = std::min(y0 + 1, picture.Height() - 1);
  const Pixel* upper = picture.Row(y0);
  const Pixel* lower = picture.Row(y1);
  return Mixed(Mixed(upper[x0], upper[x1], fx), Mixed(lower[x0], lower[x1], fx), fy);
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
  // Those that bend the picture go first, each from what those before it made; those that only change each pixel go
  // after, row by row in the same pass as the last of the others.
  std::vector<const ScreenFilter*> bending, inPlace;
  for (const ScreenFilter* filter : filters) (filter->ReadsAround() ? bending : inPlace).push_back(filter);
  const double seconds = Time::UnscaledNow();
  for (const ScreenFilter* filter : filters) filter->Prepare({clean, picture, pixelsPerUnit, seconds});
  const auto pass = [&](const ScreenFilter* first, const Bitmap& source, bool last) {
    const FilterFrame from{source, picture, pixelsPerUnit, seconds}, within{picture, picture, pixelsPerUnit, seconds};
    ShareRows(picture.Height(), [&](int top, int bottom) {
      if (first) first->Apply(from, top, bottom);
      if (!last) return;
      for (size_t i = 0; i < inPlace.size(); ++i) inPlace[i]->Apply(i == 0 && !first ? from : within, top, bottom);
    });
  };
  static Bitmap before;
  for (size_t i = 0; i < bending.size(); ++i) {
    if (i > 0) before.TakeRowsOf(picture, 0, picture.Height());
    pass(bending[i], i == 0 ? clean : before, i + 1 == bending.size());
  }
  if (bending.empty() && !inPlace.empty()) pass(nullptr, clean, true);
  if (filters.empty()) picture.TakeRowsOf(clean, 0, picture.Height());
}

bool ScreenFilter::RunsProgram(const Shader& shader, std::string_view program) const {
  if (!shader || shader.Program() == program) return true;
  if (!std::exchange(m_Refused, true)) {
    LogError(fmt::format("{} on {} runs the program {}, not {} of the shader {}", Class().name, node()->Name(), program,
                         shader.Program(), shader.Name()));
  }
  return false;
}

void FlashWhiteFilter::Prepare(const FilterFrame& frame) const {
  const Bitmap& picture = frame.target;
  const std::tuple key{picture.Width(), picture.Height(), size, posX, posY};
  if (m_WhitenedFor == key && !m_Whites.empty()) return;
  m_WhitenedFor = key;
  m_Whites.resize(static_cast<size_t>(picture.Width()) * picture.Height());
  const float middleX = posX * picture.Width(), middleY = (1 - posY) * picture.Height();
  const float whole = std::max(size, 0.0f) * HalfDiagonal(picture);
  // The white grows with the square of the distance, which needs no root.
  const float perSquare = whole > 0 ? 1 / (whole * whole) : 0;
  ForEachPixelAround(picture, middleX, middleY, [&](size_t at, float dx, float dy) {
    m_Whites[at] = static_cast<uint8_t>(ToByte(whole > 0 ? (dx * dx + dy * dy) * perSquare : 1));
  });
}

void FlashWhiteFilter::Apply(const FilterFrame& frame, int top, int bottom) const {
  const int width = frame.target.Width();
  const float shimmer =
      std::lerp(kShimmerLow, kShimmerHigh, 0.5f + 0.5f * static_cast<float>(std::sin(speed * frame.seconds)));
  const uint32_t strongest = ToByte(std::clamp(intensity, 0.0f, 1.0f) * shimmer);
  for (int y = top; y < bottom; ++y) {
    const Pixel* from = frame.source.Row(y);
    Pixel* to = frame.target.Row(y);
    const uint8_t* whites = m_Whites.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) to[x] = Whitened(from[x], (whites[x] * strongest + 127) / 255);
  }
}

float DistortionFilter::NearAt(double seconds) const {
  if (!autoAnimatedNear) return distance;
  return distance + size * static_cast<float>(std::sin(autoAnimatedNearSpeed * seconds));
}

void DistortionFilter::Prepare(const FilterFrame& frame) const {
  const Bitmap& picture = frame.source;
  const std::tuple key{picture.Width(), picture.Height(), frame.pixelsPerUnit, fixDistance, distortionLevel};
  if (m_WavesFor == key && !m_Waves.empty()) return;
  m_WavesFor = key;
  m_Waves.resize(static_cast<size_t>(picture.Width()) * picture.Height());
  const float middleX = 0.5f * picture.Width(), middleY = 0.5f * picture.Height();
  const float ripple = fixDistance > 0 ? 2 * std::numbers::pi_v<float> / (fixDistance * frame.pixelsPerUnit) : 0;
  ForEachPixelAround(picture, middleX, middleY, [&](size_t at, float dx, float dy) {
    const float reach = std::sqrt(dx * dx + dy * dy);
    if (reach <= 0) {
      m_Waves[at] = {};
      return;
    }
    // The waves round the ring from the angle's cosine and sine, without an arc tangent: sin(nθ) by recurrence.
    const float cosine = dx / reach, sine = dy / reach;
    float waveSine = 0, waveCosine = 1;
    for (int i = 0; i < distortionLevel; ++i) {
      const float next = waveSine * cosine + waveCosine * sine;
      waveCosine = waveCosine * cosine - waveSine * sine;
      waveSine = next;
    }
    const float wave = waveSine * std::cos(ripple * reach) * kWaveScale;
    m_Waves[at] = {static_cast<uint16_t>(std::lround(reach * kReachesPerPixel)), static_cast<int16_t>(cosine * wave),
                   static_cast<int16_t>(sine * wave)};
  });
}

void DistortionFilter::Apply(const FilterFrame& frame, int top, int bottom) const {
  const Bitmap& source = frame.source;
  const int width = source.Width();
  const float middleX = 0.5f * width, middleY = 0.5f * source.Height();
  const float unit = HalfDiagonal(source);
  const float near = NearAt(frame.seconds) * unit, half = std::max(size, 0.0f) * unit;
  // The ring's faint edges would bend and light nothing that shows, and are left as they are.
  const float inner = std::max(0.0f, near - half * (1 - kFaintest)), outer = near + half * (1 - kFaintest);
  const float bend = distortionSize * frame.pixelsPerUnit / kWaveScale, perReach = 1 / (half * kReachesPerPixel);
  const float nearInReaches = near * kReachesPerPixel, light = std::clamp(lightIntensity, 0.0f, 1.0f) * 255;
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
    // The ring crosses the row in at most two runs of pixels, left and right of the middle; the rest is kept.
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
    const Wave* waves = m_Waves.data() + static_cast<size_t>(y) * width;
    int kept = 0;
    for (const auto& [begin, end] : runs) {
      if (begin >= end) continue;
      keep(kept, begin);
      for (int x = begin; x < end; ++x) {
        const Wave& wave = waves[x];
        const float strength = 1 - std::abs(static_cast<float>(wave.reach) - nearInReaches) * perReach;
        if (strength <= kFaintest || wave.reach == 0) {
          keep(x, x + 1);
          continue;
        }
        const float eased = strength * strength;
        if (visualize) {
          to[x] = Whitened(kBlackPixel, ToByte(eased));
          continue;
        }
        const float shift = bend * eased, byX = wave.x * shift, byY = wave.y * shift;
        // A bend of less than a sixteenth of a pixel would not show: the pixel is only lit.
        const bool bends = std::abs(byX) + std::abs(byY) >= kLeastBend;
        const Pixel bent = bends ? Sampled(source, x - byX, y - byY) : from[x];
        to[x] = Whitened(bent, static_cast<uint32_t>(light * eased + 0.5f));
      }
      kept = end;
    }
    keep(kept, width);
  }
}
