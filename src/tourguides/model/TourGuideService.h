#pragma once

#include "engine/Engine.h"

class TGUserDataArgs;
class TGroupUserDataArgs;

// What other features open of the tour guides' screens without seeing them. The guides' screens fill these in when
// the program loads; until then nothing opens.
struct TourGuideService {
  // Offers to end a busy guide's wait; `onClosed` runs once the popup has closed by itself, the guide free.
  static inline void (*speedUp)(const Shared<TGUserDataArgs>& guide, Action<> onClosed) = nullptr;
  // Opens the choice of guides for a tour group that waits for one.
  static inline void (*dispatch)(const Shared<TGroupUserDataArgs>& tourGroup) = nullptr;
  // Shows the card of a guide who has just joined, lit and titled; `onClosed` runs when it closes. False when no card
  // could open.
  static inline bool (*showNewGuide)(const std::string& guideId, Action<> onClosed) = nullptr;
  // Whether the hiring popup is in the middle of a hire.
  static inline bool (*isHiring)() = nullptr;
  // Starts offering tour groups when the street opens, with those that came up while the player was away.
  static inline void (*startTourGroups)() = nullptr;

  static void SpeedUp(const Shared<TGUserDataArgs>& guide, Action<> onClosed = {}) {
    if (speedUp) speedUp(guide, std::move(onClosed));
  }
  static void Dispatch(const Shared<TGroupUserDataArgs>& tourGroup) {
    if (dispatch) dispatch(tourGroup);
  }
  static bool ShowNewGuide(const std::string& guideId, Action<> onClosed) {
    return showNewGuide && showNewGuide(guideId, std::move(onClosed));
  }
  static bool IsHiring() { return isHiring && isHiring(); }
  static void StartTourGroups() {
    if (startTourGroups) startTourGroups();
  }

  // Opens the list of every guide who can be recruited.
  static inline void (*openGuides)() = nullptr;
  static void OpenGuides() {
    if (openGuides) openGuides();
  }
};
