#pragma once

#include "engine/base/Event.h"

// What the store's rewarded ads ask of the ad networks. The platform's ad manager fills these in when the program
// loads; until then no ad is ready and none plays.
struct RewardAdService {
  static inline bool (*isReady)() = nullptr;
  // Plays a rewarded ad; the callback says whether it was watched to the end.
  static inline void (*show)(Action<bool> onWatched) = nullptr;
  // Raised when an ad closes, watched or not.
  static inline Event<>* adClosed = nullptr;
  // Whether this build plays every rewarded ad as watched, without showing one.
  static inline bool (*playsFree)() = nullptr;

  static bool IsReady() { return isReady && isReady(); }
  static void Show(Action<bool> onWatched) {
    if (show) show(std::move(onWatched));
  }
  static bool PlaysFree() { return playsFree && playsFree(); }
};
