/*
 * Advances the game clock and runs the registered steps phase by phase. FrameStep objects fill the
 * lists; Step moves the time first, so that steps see the new frame's values, and repeats the
 * fixed phases until they catch up with scaled time.
 */
#include "engine/base/Frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/base/Host.h"
#include "engine/base/Logging.h"
#include "engine/base/Time.h"

namespace {

// A stall longer than this is not caught up with.
constexpr double kLongestFrame = 1.0 / 3;
constexpr int kPhaseCount = static_cast<int>(FramePhase::Background) + 1;

// Scaled time up to which fixed steps have run; the remainder carries over to the next frame.
double g_FixedTime = 0;
int g_RestingRate = 0;

// The lists are built on first use, because FrameStep globals in other source files may register
// before this file's globals exist.
std::vector<void (*)()>& StepsOf(FramePhase phase) {
  static std::array<std::vector<void (*)()>, kPhaseCount> steps;
  return steps[static_cast<int>(phase)];
}

void RunPhases(FramePhase first, FramePhase last) {
  for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
    for (const auto step : StepsOf(static_cast<FramePhase>(phase))) Guarded("frame step", step);
  }
}

// Rounds to the nearest frame, as a quotient may land just below a whole number: 0.1 seconds gives
// 6 frames.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Frame::kVirtualSeconds)); }

}  // namespace

FrameStep::FrameStep(FramePhase phase, void (*step)()) { StepsOf(phase).push_back(step); }

void Frame::Step(double realSeconds) {
  // The virtual host gets the whole time, before the cap: a step of 1 second moves its clock by 1
  // second but unscaled game time by a third.
  if (Host::IsVirtual()) Host::SkipTime(realSeconds);
  const double seconds = std::min(realSeconds, kLongestFrame);
  ++Time::s_FrameCount;
  Time::s_UnscaledDeltaTime = static_cast<float>(seconds);
  Time::s_DeltaTime = static_cast<float>(seconds * Time::s_Scale);
  Time::s_UnscaledNow += seconds;
  Time::s_Now += seconds * Time::s_Scale;

  RunPhases(FramePhase::Input, FramePhase::FirstFrame);
  while (g_FixedTime + Time::kFixedDeltaTime <= Time::s_Now) {
    g_FixedTime += Time::kFixedDeltaTime;
    RunPhases(FramePhase::FixedTick, FramePhase::FixedRoutines);
  }
  RunPhases(FramePhase::Tick, FramePhase::Background);
}

void Frame::Run(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Frame::RunFor(double seconds) { Run(FramesIn(seconds)); }

bool Frame::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  // Tested before the first step and after the last, so a limit of 0 still tests once.
  for (int left = FramesIn(limitSeconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Frame::SetRestingRate(int framesPerSecond) { g_RestingRate = std::max(0, framesPerSecond); }

int Frame::RestingRate() { return g_RestingRate; }

double Frame::ShortestFrameSeconds(double quietSeconds) {
  constexpr double kDisplayRate = 60, kSpare = 1e-3;
  // A resting rate of 20 gives 0.049 seconds once quiet for long enough; otherwise the result is
  // about 0.0157.
  const bool resting = g_RestingRate > 0 && g_RestingRate < kDisplayRate && quietSeconds >= kRestingAfterSeconds;
  return 1.0 / (resting ? g_RestingRate : kDisplayRate) - kSpare;
}
