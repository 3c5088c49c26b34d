#include "data/player/PlayerUserData.h"

#include "core/AnalyticsHook.h"
#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"

REGISTER_RECORD(PlayerUserData, 180)

namespace {

std::optional<std::string> AgencyName() {
  const auto player = GameDataMgr::_PlayerUserData();
  return player ? std::optional(player->travelAgencyName()) : std::nullopt;
}
const bool kNameHooked = (LanguageHook::playerName = &AgencyName, true);

}  // namespace

void PlayerUserData::SetTravelAgencyName(const std::string& name) {
  m_TravelAgencyName = name;
  SaveData();
  AnalyticsHook::OnPlayerChanged();
}
