/*
 * Tests every row's unlock conditions on each call, then draws by weight among those that pass.
 */
#include "minigames/qte/model/QTEMissionCfgs.h"

#include "core/ExtendMethods.h"
#include "data/conditions/ConditionHelper.h"

REGISTER_TABLE(QTEMissionCfgs, 80)

Shared<QTEMissionCfgsItem> QTEMissionCfgs::RandomGetAFullCondMission() const {
  return _GetRandElementByWeight(
      _Where(datas, [](const auto& mission) { return ConditionHelper::IsMeetConditions(mission->UnlockCond); }));
}
