#pragma once

#include "engine/Engine.h"

class TGUserDataArgs;

// What other features open of the tour guides' screens without seeing them. The guides' screens fill these in when
// the program loads; until then nothing opens.
struct TourGuideService {
  // Offers to end a busy guide's wait; `onClosed` runs once the popup has closed by itself, the guide free.
  static inline void (*speedUp)(const Shared<TGUserDataArgs>& guide, Action<> onClosed) = nullptr;
  // Starts offering tour groups when the street opens, with those that came up while the player was away.
  static inline void (*startTourGroups)() = nullptr;

  static void SpeedUp(const Shared<TGUserDataArgs>& guide, Action<> onClosed = {}) {
    if (speedUp) speedUp(guide, std::move(onClosed));
  }
  static void StartTourGroups() {
    if (startTourGroups) startTourGroups();
  }
};
