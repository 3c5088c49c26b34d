#pragma once

#include "data/GameSettings.h"

// The tuning of the explore game: its keys of the GameSettings row.
// Forms and units as GameSettingsItem.h gives them; read as `Tuning<ExploreTuning>()->KeepCountMustServiceExplore`.
struct ExploreTuning {
  int64_t KeepCountMustServiceExplore = 0;
  int64_t KeepCountMustSpotExplore = 0;
  int64_t ExploreFinalNotFragFindSpotLE = 0;

  FIELDS(KeepCountMustServiceExplore, KeepCountMustSpotExplore, ExploreFinalNotFragFindSpotLE)
};
