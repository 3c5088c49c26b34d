/*
 * Keeps the agency's name and measures names in columns. A new name is stored as given, saved and
 * then reported to analytics; a loaded one is cut if it is wider than the naming screen could have
 * made it. The language layer reads the name through a hook.
 */
#include "data/player/PlayerUserData.h"

#include "core/AnalyticsHook.h"
#include "core/ExtendMethods.h"
#include "core/StringUtil.h"
#include "data/GameDataMgr.h"
#include "data/language/LanguageMgr.h"

REGISTER_RECORD(PlayerUserData, 180)

namespace {

// No value means that there is no record yet; a record without a name gives an empty string.
std::optional<std::string> AgencyName() {
  const auto player = GameDataMgr::_PlayerUserData();
  return player ? std::optional(player->travelAgencyName()) : std::nullopt;
}
const bool kNameHooked = (LanguageHook::playerName = &AgencyName, true);

// UTF-8 sorts as its code points do.
bool IsWideCharacter(const std::string& character) { return character >= "\u4E00" && character <= "\u9FA5"; }

int WidthOf(const std::string& text) {
  int width = 0;
  for (const std::string& character : StringUtil::Characters(text)) width += IsWideCharacter(character) ? 2 : 1;
  return width;
}

// The naming screen ends the name with this, in the player's language at the time.
constexpr char kNameEnding[] = "Window_SelectSpawnArea_1005";

}  // namespace

void PlayerUserData::SetTravelAgencyName(const std::string& name) {
  m_TravelAgencyName = name;
  SaveData();
  AnalyticsHook::OnPlayerChanged();
}

std::string PlayerUserData::CutToWidth(const std::string& text, int maxWidth) {
  std::string kept;
  for (const std::string& character : StringUtil::Characters(text)) {
    maxWidth -= IsWideCharacter(character) ? 2 : 1;
    // Stops at the first character that does not fit instead of trying narrower ones after it.
    // With 3 columns, "ab" and then a Chinese character leaves 1 column, so "ab" is kept.
    if (maxWidth < 0) break;
    kept += character;
  }
  return kept;
}

void PlayerUserData::ClampLoaded() {
  if (!m_TravelAgencyName) return;
  int ending = 0;
  // The saved name does not tell which language its ending was in, so the wider of these two is
  // allowed for. An ending of 6 columns makes the limit 18 + 6 = 24.
  for (const MultiLanguageType language : {MultiLanguageType::English, MultiLanguageType::Chinese})
    ending = std::max(ending, WidthOf(LanguageMgr::Instance()->GetText(kNameEnding, language)));
  const std::string kept = CutToWidth(*m_TravelAgencyName, kMaxNameWidth + ending);
  // The kept text is always a front part of the name, so equal sizes mean that nothing was cut.
  if (kept.size() == m_TravelAgencyName->size()) return;
  NoteClamped("m_TravelAgencyName", fmt::format("a name of {} bytes is cut to {}", m_TravelAgencyName->size(), kept));
  m_TravelAgencyName = kept;
}
