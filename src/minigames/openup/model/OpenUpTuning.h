#pragma once

#include "data/GameSettings.h"

// The tuning of the open-up game: its keys of the GameSettings row (its wait between games is the world map's).
// Forms and units as GameSettingsItem.h gives them; read as `Tuning<OpenUpTuning>()->OpenUpGameChats1`.
struct OpenUpTuning {
  TextList OpenUpGameChats1;
  TextList OpenUpGameChats2;
  TextList OpenUpGameChats3;

  FIELDS(OpenUpGameChats1, OpenUpGameChats2, OpenUpGameChats3)
};
