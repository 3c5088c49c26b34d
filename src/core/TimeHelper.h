#pragma once

#include "core/Singleton.h"

// The game clock, and the watch that broadcasts OnZeroTime after local midnight.
class TimeHelper : public MonoSingleton<TimeHelper> {
  COMPONENT(TimeHelper, MonoSingleton<TimeHelper>)

 public:
  // Unix seconds. Every feature reads the time here.
  static int64_t GetServerTime();

  // Starts watching for the next midnight.
  void Init();
  void FrameTick() override;

  // The developer panel moves the clock by `offset` seconds while `isDev` is on.
  static inline bool isDev = false;
  static inline int64_t offset = 0;

 private:
  static constexpr float kCheckInterval = 1;

  std::optional<int64_t> zeroTime;
  std::optional<int64_t> m_AnnouncedZeroTime;
  float delay = kCheckInterval;
};
