#include "hall/model/TALvUserData.h"

#include "core/MEventCentre.h"
#include "hall/model/HallEvents.h"
#include "platform/analytics/MStatistics.h"

REGISTER_RECORD(TALvUserData, 190)

void TALvUserData::SetLv(int64_t level) {
  m_Lv = level;
  SaveData();
  MStatistics::OnUser_Level_Up(level);
  MEventCentre::Broadcast(MEventType::OnTravelLvChanged_NoAgrs);
  MStatistics::UpdateDynamicSuperProperties();
}
