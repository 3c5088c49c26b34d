/*
 * Keeps the agency's level and announces its changes, saving before it broadcasts so that a
 * listener finds the new level already in the record.
 */
#include "hall/model/TALvUserData.h"

#include "core/MEventCentre.h"
#include "hall/model/HallEvents.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "platform/analytics/MStatistics.h"

REGISTER_RECORD(TALvUserData, 190)

void TALvUserData::SetLv(int64_t level) {
  m_Lv = level;
  SaveData();
  MStatistics::OnUser_Level_Up(level);
  MEventCentre::Broadcast(MEventType::OnTravelLvChanged_NoAgrs);
  MStatistics::UpdateDynamicSuperProperties();
}

void TALvUserData::ClampLoaded() {
  const auto& rows = GameDataMgr::TravelAgencyLvCfgs()->datas;
  // The minimum of an empty table would not exist, so that case leaves the level alone; with rows
  // 1 to 5, a loaded 9 becomes 1.
  if (rows.empty() || GameDataMgr::TravelAgencyLvCfgs()->GetCfgByLevel(m_Lv)) return;
  const int64_t lowest = std::ranges::min(rows, {}, &TravelAgencyLvCfgsItem::Lv)->Lv;
  NoteClamped("m_Lv", fmt::format("{} has no row and becomes {}", m_Lv, lowest));
  m_Lv = lowest;
  m_LostLevel = true;
}

void TALvUserData::RestoreLv(int64_t level) {
  // An unchanged level costs no save and wakes no listener.
  if (level == m_Lv) return;
  LogWarning(fmt::format("TALvUserData: the lost level comes back as {}, which the scores reach", level));
  m_Lv = level;
  SaveData();
  MEventCentre::Broadcast(MEventType::OnTravelLvChanged_NoAgrs);
}
