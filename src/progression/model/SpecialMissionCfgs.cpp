/*
 * Draws a customer's request by weight from the rows that have no duration and whose unlock
 * conditions are met now.
 */
#include "progression/model/SpecialMissionCfgs.h"

#include "core/Collections.h"
#include "core/RandomPicks.h"
#include "data/conditions/ConditionHelper.h"

REGISTER_TABLE(SpecialMissionCfgs, 90)

Shared<SpecialMissionCfgsItem> SpecialMissionCfgs::RandomGetAFullCondEntrustMission() const {
  return _GetRandElementByWeight(_Where(
      datas, [](const auto& row) { return row->Duration < 1 && ConditionHelper::IsMeetConditions(row->UnlockCond); }));
}
