#pragma once

#include <functional>

// What one frame does, in order. The two fixed phases run once per fixed step that is due.
enum class FramePhase {
  Input,
  FirstFrame,
  FixedTick,
  FixedRoutines,
  Tick,
  Routines,
  Tweens,
  Navigation,
  Animation,
  LateTick,
  Layout,
  Audio,
  Render,
  AfterRender,
  EndOfFrame,
  Destroy,
  Background,
};

// Joins a function to every frame: `const FrameStep kStep(FramePhase::Tweens, &UpdateTweens);` at namespace scope.
struct FrameStep {
  FrameStep(FramePhase phase, void (*step)());
};

// Runs frames. The window calls Step with measured time; tests and the driver run on virtual time.
class Frame {
 public:
  static constexpr double kVirtualSeconds = 1.0 / 60;

  static void Step(double realSeconds = kVirtualSeconds);
  static void Run(int frames);
  static void RunFor(double seconds);
  // False when the condition still does not hold after `limitSeconds`.
  static bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10);
};
