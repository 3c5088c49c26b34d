/*
 * Holds the player's log switch in an atomic flag, loaded from the preferences before a scene
 * loads, so that a log call on another thread reads the flag and not the stored preference.
 */
#include "core/Log.h"

#include <atomic>

#include "core/Tools.h"

namespace {

constexpr const char* kForcePreference = "ForceOpenLog";

std::atomic<bool> _ForceOpenLog = false;

void OnBeforeSceneLoadRuntimeMethod() { Log::ForceOpenLog(); }
const SceneLoadHook kReadSwitch(SceneLoadHook::Before, &OnBeforeSceneLoadRuntimeMethod);

}  // namespace

void Log::report(std::string_view message) {
  if (Tools::IsDev()) LogError(message);
}

// Any stored number above 0 counts as on; asking also refreshes the cached flag.
bool Log::ForceOpenLog() { return _ForceOpenLog = Preferences::GetInt(kForcePreference) > 0; }

void Log::SetForceOpenLog(bool on) {
  Preferences::SetInt(kForcePreference, on);
  _ForceOpenLog = on;
}

bool Log::WritesInformation() { return _ForceOpenLog || Tools::IsDev(); }

std::string Log::Tagged(std::string_view tag, std::string_view message) {
  return fmt::format("==[{}]==:  {}", tag, message);
}
