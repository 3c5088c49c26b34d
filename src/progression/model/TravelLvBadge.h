#pragma once

#include "data/player/TravelScoreGain.h"
#include "engine/Engine.h"

// What the other features ask of the agency's level badge in the HUD without seeing it: a point of one of the three
// scores flying from where it was earned into its bar. The badge fills this in when the program loads; until then,
// and while no badge is shown, no point flies.
struct TravelLvBadge {
  static inline void (*flyScorePoint)(TravelScoreGain::Kind kind, Vector3 start) = nullptr;

  static void FlyScorePoint(TravelScoreGain::Kind kind, Vector3 start) {
    if (flyScorePoint) flyScorePoint(kind, start);
  }
};
