/*
 * Shows the player's agency name or a translated default, chosen anew whenever the sign is enabled
 * or the language changes. The listener is held only while the sign is enabled.
 */
#include "ui/widgets/AgencySign.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MEventType.h"
#include "data/GameDataMgr.h"
#include "data/player/PlayerUserData.h"
#include "engine/ui/Text.h"

REGISTER(AgencySign)

void AgencySign::OnEnabled() {
  MEventCentre::AddListener(MEventType::OnLanguageChanged_NoArgs, Bind(this, &AgencySign::Show));
  Show();
}

void AgencySign::OnDisabled() {
  MEventCentre::RemoveListener(MEventType::OnLanguageChanged_NoArgs, Bind(this, &AgencySign::Show));
}

void AgencySign::Show() {
  const Ref<Text> words = GetComponent<Text>();
  if (!words) return;
  const auto player = GameDataMgr::_PlayerUserData();
  // Player data that is not there counts as an empty name, so the default appears then too.
  const std::string name = player ? player->travelAgencyName() : "";
  words->SetText(name.empty() ? _ToLanguage("Window_Start_1001") : name);
}
