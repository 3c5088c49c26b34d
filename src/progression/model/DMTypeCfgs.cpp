/*
 * Picks the drawable missions of a pool and finds a mission by id across the pools. Loading
 * indexes the missions of every pool in one map, which the lookups by id depend on.
 */
#include "progression/model/DMTypeCfgs.h"

#include "core/Collections.h"
#include "core/Log.h"
#include "data/conditions/ConditionHelper.h"

REGISTER_TABLE(DMTypeCfgs, 120)

std::vector<Shared<DailyMissionCfgsItem>> DMTypeCfgsItem::GetUnlockAndValidMission() const {
  return _Where(DailyMissionCfgs, [](const auto& mission) {
    if (!ConditionHelper::IsMeetConditions(mission->Unlock)) return false;
    // The list is tested for being empty first, so a mission without such conditions is never
    // ruled out here.
    return mission->Invalid.empty() || !ConditionHelper::IsMeetConditions(mission->Invalid);
  });
}

void DMTypeCfgs::DoAfterConfigLoaded() {
  for (const auto& pool : datas) {
    for (const auto& mission : pool->DailyMissionCfgs) {
      // The first row of a repeated id stays in the map; a later one is only logged.
      if (!m_DailyMissionD.try_emplace(mission->ID, mission).second) Log::e("有重复配置的每日任务id:" + mission->ID);
    }
  }
}

Shared<DailyMissionCfgsItem> DMTypeCfgs::GetDailyMissionCfg(const std::string& missionId) const {
  return _TryGetValueSafely(m_DailyMissionD, missionId);
}

bool DMTypeCfgs::CheckMissionTypeIsCompleteAllMission(const std::string& missionId) const {
  const auto mission = GetDailyMissionCfg(missionId);
  return mission && mission->ActionType == EnumName(EActionConditionType::CompleteDailyMission);
}
