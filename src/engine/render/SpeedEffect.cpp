/*
 * Draws one streak picture, rasterised once, at 44 places around the target. Each copy's place,
 * width and fade follow from real time and its index, so nothing is carried from frame to frame.
 */
#include "engine/render/SpeedEffect.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/SvgPicture.h"
#include "engine/render/raster/Compositor.h"

namespace {

constexpr int kStreaks = 44;
constexpr double kPassesPerSecond = 2.5;
// As shares of the way from the middle of the picture to its edge.
constexpr float kStart = 0.6f, kTravel = 0.5f, kLength = 0.45f;

const Bitmap& Streak() {
  static const Bitmap streak =
      SvgPicture(R"(<svg width="256" height="12"><path d="M0 6L200 1L256 6L200 11Z" fill="#fff"/></svg>)")
          .Rasterise(256, 12);
  return streak;
}

}  // namespace

void DrawSpeedEffect(Bitmap& target, float strength) {
  Compositor compositor(target);
  const Bitmap& streak = Streak();
  const Vector2 middle = Vector2(target.Width(), target.Height()) / 2.0f;
  for (int i = 0; i < kStreaks; ++i) {
    // The whole part numbers the streak's pass and the fraction is its progress: 7.25 is a quarter
    // through pass 7.
    const double passes = Time::UnscaledNow() * kPassesPerSecond + RandomSource(i).Value();
    const auto progress = static_cast<float>(passes - std::floor(passes));
    // Chance of its own, since drawing must not use up the game's draws.
    RandomSource chance(static_cast<uint64_t>(passes) * kStreaks + i);
    // The seed holds for a whole pass, so the streak keeps its angle and width until the next one.
    const float angle = glm::radians(360 * (i + chance.Range(0.0f, 1.0f)) / kStreaks);
    const Vector2 outwards = Vector2(std::cos(angle), std::sin(angle)) * middle;
    const Vector2 across = Normalized({-outwards.y, outwards.x}) * (middle.x / 320 * chance.Range(0.4f, 1.0f));
    // The tail starts at 0.6 of the way out and ends at 1.1.
    const Affine toTarget{outwards * (kLength / streak.Width()), across,
                          middle + outwards * (kStart + kTravel * progress)};
    // Zero at both ends of a pass, which hides the jump to a new angle.
    const float fade = std::sin(glm::radians(180 * progress));
    compositor.Draw(streak, toTarget, ToPixel(Color::White().WithAlpha(0.8f * strength * fade)));
  }
}
