#pragma once

#include <cstdint>

// The frame clock, in seconds. The wall clock and real time are the Host's.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  static float DeltaTime() { return s_DeltaTime; }
  static float UnscaledDeltaTime() { return s_UnscaledDeltaTime; }
  // Scaled game time at the start of this frame.
  static double Now() { return s_Now; }
  static double UnscaledNow() { return s_UnscaledNow; }
  static int64_t FrameCount() { return s_FrameCount; }

  static float Scale() { return s_Scale; }
  static void SetScale(float scale) { s_Scale = scale; }

 private:
  friend class Frame;
  static inline float s_DeltaTime = 0, s_UnscaledDeltaTime = 0, s_Scale = 1;
  static inline double s_Now = 0, s_UnscaledNow = 0;
  static inline int64_t s_FrameCount = 0;
};
