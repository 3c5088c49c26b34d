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

  // A window steps frames at the display's pace. Once nothing has been touched for kRestingAfterSeconds, it steps only
  // the frames a second that the view on show asks for here, where its motion needs no more (the street left alone);
  // 0 asks for the display's pace. The first touch brings that back for the frame that reads it.
  static constexpr double kRestingAfterSeconds = 3;
  static void SetRestingRate(int framesPerSecond);
  static int RestingRate();
  // The least time from one frame's start to the next one's that a window keeps to, given how long nothing has been
  // touched, with a millisecond to spare so that where the display paces the frames this does not interfere.
  static double ShortestFrameSeconds(double quietSeconds);
};
