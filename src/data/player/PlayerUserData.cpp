#include "data/player/PlayerUserData.h"

#include "core/NotBuilt.h"

REGISTER_RECORD(PlayerUserData)

void PlayerUserData::SetTravelAgencyName(const std::string& name) {
  m_TravelAgencyName = name;
  SaveData();
  NotBuilt("MStatistics.UpdateDynamicSuperProperties");
}
