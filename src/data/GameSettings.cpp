/*
 * Parses the one-row tuning table and picks between its zooms and the developer's.
 */
#include "data/GameSettings.h"

#include "core/EngineExtensions.h"

REGISTER_TABLE(GameSettings, 400)

namespace {

struct SettingsFile {
  Shared<GameSettingsItem> data;
  FIELDS(data)
};

}  // namespace

bool GameSettings::ReadRows(const std::string& text, const std::string& fileName) {
  // Parsing into a local keeps the previous row when the text fails to parse.
  SettingsFile file;
  if (!Parse(text, fileName, ValueOf(file))) return false;
  data = file.data;
  return data != nullptr;
}

float GameSettings::Zoom(const std::string& tuned, float developer) const {
  return m_IsDevWMConstrain ? developer : ToFloat(tuned);
}

Shared<const GameSettingsItem> Tuning() { return GameDataMgr::GameSettings()->data; }

Value GameSettings::Contents() { return ValueOf(data); }
