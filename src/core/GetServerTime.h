#pragma once

#include <cstdint>
#include <string>

// The base of the clock. It starts from the device's time, and becomes trusted once two of three network answers
// (two over HTTP from different sources, one over NTP) agree. From then on the device's clock has no say. The sources
// are Settings.
class GetServerTime {
 public:
  static constexpr const char* kUtcOffsetPreference = "utcOffset";
  // A clock that reads this or earlier (July 2017, before the game existed) is set wrong, even when its sources agree:
  // it turns no day and moves no saved time.
  static constexpr int64_t kEarliestTime = 1'500'000'000;

  // Starts the synchronisation, once per process. It runs by itself before the first scene loads.
  static void DataStandardTime();
  // The device's clock in Unix seconds.
  static int64_t LocalTime();

  // What the clock read when the process started, in Unix seconds.
  static inline int64_t NTPServerTime = 0;
  static inline bool IsGetServerTime = false;
  // What has kept the clock from being trusted so far, for the log; empty while nothing has gone wrong.
  static inline std::string UntrustedReason;
  // As the platform services last saw it.
  static inline bool HaveNetWork = true;
  // In seconds, whole hours only. A positive one is kept for good: stored day numbers rely on it.
  static inline int UTC_Offset = 0;
};
