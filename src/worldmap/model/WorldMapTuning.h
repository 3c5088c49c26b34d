#pragma once

#include "data/GameSettings.h"

// The tuning of the world map's stores, routes, services and explore power: the world map's keys of the
// GameSettings row (its zooms are the row's own, behind GameSettings).
// Forms and units as GameSettingsItem.h gives them; read as `Tuning<WorldMapTuning>()->DefaultBuildTAStore`.
struct WorldMapTuning {
  TextList DefaultBuildTAStore;
  TextList DefaultSignRoute;
  int64_t GetServiceBasePrice = 0;
  int64_t GetServiceIncreasePrice = 0;
  int64_t DefaultExplorePowerLimit = 0;
  int64_t DefaultExplorePowerConsume = 0;
  int64_t OpenUpGameCD = 0;

  FIELDS(DefaultBuildTAStore, DefaultSignRoute, GetServiceBasePrice, GetServiceIncreasePrice, DefaultExplorePowerLimit,
         DefaultExplorePowerConsume, OpenUpGameCD)
};
