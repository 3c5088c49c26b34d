#pragma once

#include "engine/Engine.h"

// Flies collected money or diamonds from a place on the screen into the HUD's counter of them, or a point of one of the
// agency's scores into the level badge's bar, as decoration only: the caller fills the bag or the record. The HUD and
// the badge fill these in when the program loads; while the screen shows no counter nothing flies.
struct HudCounters {
  static inline void (*flyMoney)(Vector3 start) = nullptr;
  static inline void (*flyDiamonds)(Vector3 start) = nullptr;
  // `kind` numbers the bars as TravelScoreGain::Kind does.
  static inline void (*flyScorePoint)(int kind, Vector3 start) = nullptr;
  // Flies explore power into its button and runs `onLanded` there; false, with nothing flown, while the button is not
  // shown. The caller adds the power when it lands.
  static inline bool (*flyExplorePower)(int64_t amount, Vector3 start, Action<> onLanded) = nullptr;
  // Shows on the explore button that the power is full.
  static inline void (*showExplorePowerFull)() = nullptr;

  static void FlyMoney(Vector3 start) {
    if (flyMoney) flyMoney(start);
  }
  static void FlyDiamonds(Vector3 start) {
    if (flyDiamonds) flyDiamonds(start);
  }
  static void FlyScorePoint(int kind, Vector3 start) {
    if (flyScorePoint) flyScorePoint(kind, start);
  }
  static bool FlyExplorePower(int64_t amount, Vector3 start, Action<> onLanded) {
    return flyExplorePower && flyExplorePower(amount, start, std::move(onLanded));
  }
  static void ShowExplorePowerFull() {
    if (showExplorePowerFull) showExplorePowerFull();
  }
};
