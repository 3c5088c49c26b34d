#pragma once

#include "data/GameSettings.h"

// The tuning of the tourney: its keys of the GameSettings row.
// Forms and units as GameSettingsItem.h gives them; read as `Tuning<TourneyTuning>()->TourneyRoundCD`.
struct TourneyTuning {
  int64_t TourneyRoundCD = 0;
  int64_t TourneyEliminateIntv = 0;
  TextList TourneySkillElemSpawnNeedEliminate;
  int64_t TourneySkillElemLimit = 0;
  int64_t TourneySpawnEleConnectLimit = 0;
  int64_t TourneyNotStationCardWaite = 0;

  FIELDS(TourneyRoundCD, TourneyEliminateIntv, TourneySkillElemSpawnNeedEliminate, TourneySkillElemLimit,
         TourneySpawnEleConnectLimit, TourneyNotStationCardWaite)
};
