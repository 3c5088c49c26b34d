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

  static void FlyMoney(Vector3 start) {
    if (flyMoney) flyMoney(start);
  }
  static void FlyDiamonds(Vector3 start) {
    if (flyDiamonds) flyDiamonds(start);
  }
  static void FlyScorePoint(int kind, Vector3 start) {
    if (flyScorePoint) flyScorePoint(kind, start);
  }
};
