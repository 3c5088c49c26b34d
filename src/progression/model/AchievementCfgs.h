#pragma once

#include "data/BaseCfgs.h"
#include "progression/model/MissionRow.h"

// A permanent goal. Rows of one action kind form a chain, of which the player sees one step at a time.
struct AchievementCfgsItem : MissionRow {
  std::string DescriptionID;
  int64_t Order = 0;
  int64_t IsSecretAchievement = 0;
  DERIVED_FIELDS(MissionRow, DescriptionID, Order, IsSecretAchievement)
};

class AchievementCfgs : public BaseCfgs<AchievementCfgsItem> {};

DECLARE_TABLE(AchievementCfgs)
