#pragma once

#include <cstdint>

// A record whose change raises one of the three scores behind the agency's level reports the gain here. The HUD's
// level badge hooks itself in when the program loads and shows the gain when its next score point lands.
struct TravelScoreGain {
  // The badge's numbering of its bars, not that of TravelAgencyLvCfgs::ScoreType.
  enum Kind { kAgency = 1, kSpot = 2, kGuide = 3 };

  static inline void (*onGain)(int kind, int64_t gain) = nullptr;

  static void Report(Kind kind, int64_t gain) {
    if (onGain) onGain(kind, gain);
  }
};
