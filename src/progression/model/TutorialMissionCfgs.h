#pragma once

#include "data/BaseCfgs.h"
#include "progression/model/MissionRow.h"

struct TutorialMissionCfgsItem : MissionRow {
  int64_t Order = 0;  // 1, 2, 3 ... without gaps
  DERIVED_FIELDS(MissionRow, Order)
};

// The sequence of goals that leads a new player through the game.
class TutorialMissionCfgs : public BaseCfgs<TutorialMissionCfgsItem> {
 public:
  // None past the end of the sequence.
  Shared<TutorialMissionCfgsItem> GetMissionByOrder(int order) const;

 protected:
  void DoAfterConfigLoaded() override;
};

DECLARE_TABLE(TutorialMissionCfgs)
