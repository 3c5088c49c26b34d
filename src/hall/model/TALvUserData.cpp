#include "hall/model/TALvUserData.h"

#include "core/MEventCentre.h"
#include "core/NotBuilt.h"

REGISTER_RECORD(TALvUserData)

void TALvUserData::SetLv(int64_t level) {
  m_Lv = level;
  SaveData();
  NotBuilt("MStatistics.OnUser_Level_Up");
  MEventCentre::Broadcast(MEventType::OnTravelLvChanged_NoAgrs);
  NotBuilt("MStatistics.UpdateDynamicSuperProperties");
}
