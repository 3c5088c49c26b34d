/*
 * Registers the encounter table and picks the rows whose unlock conditions hold at the moment of
 * the call.
 */
#include "minigames/explore/model/NPCEventCfgs.h"

#include "core/Collections.h"
#include "data/conditions/ConditionHelper.h"

REGISTER_TABLE(NPCEventCfgs, 240)

NPCEventCfgs::Rows NPCEventCfgs::GetAllFullCondCfg() const {
  return _Where(datas, [](const auto& event) { return ConditionHelper::IsMeetConditions(event->UnlockCond); });
}
