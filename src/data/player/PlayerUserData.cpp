#include "data/player/PlayerUserData.h"

#include "platform/analytics/MStatistics.h"

REGISTER_RECORD(PlayerUserData, 180)

void PlayerUserData::SetTravelAgencyName(const std::string& name) {
  m_TravelAgencyName = name;
  SaveData();
  MStatistics::UpdateDynamicSuperProperties();
}
