#pragma once

#include "engine/Engine.h"

// Flies collected money or diamonds from a place on the screen into the HUD's counter of them, as decoration only:
// the caller fills the bag. The HUD fills these in when the program loads; while it shows no counter nothing flies.
struct HudCounters {
  static inline void (*flyMoney)(Vector3 start) = nullptr;
  static inline void (*flyDiamonds)(Vector3 start) = nullptr;

  static void FlyMoney(Vector3 start) {
    if (flyMoney) flyMoney(start);
  }
  static void FlyDiamonds(Vector3 start) {
    if (flyDiamonds) flyDiamonds(start);
  }
};
