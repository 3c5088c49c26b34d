/*
 * Holds the one installed bridge, which starts as the base class, and gives the base class's
 * answers from the settings, Tools and the log.
 */
#include "core/sdk/PlatformBridge.h"

#include "core/Log.h"
#include "core/Settings.h"
#include "core/Tools.h"

namespace {

Shared<PlatformBridge>& Installed() {
  static Shared<PlatformBridge> bridge = MakeShared<PlatformBridge>();
  return bridge;
}

}  // namespace

PlatformBridge& PlatformBridge::Current() { return *Installed(); }
// Swaps the shared pointer, so a reference taken from Current should not be kept across this call.
void PlatformBridge::Install(Shared<PlatformBridge> bridge) { Installed() = std::move(bridge); }

std::string PlatformBridge::ChannelName() { return Settings::Get("app.channel"); }
std::string PlatformBridge::GetAppVer() { return Settings::Get("app.version"); }
std::string PlatformBridge::GetAppVersionCode() { return Settings::Get("app.versionCode"); }
std::string PlatformBridge::AnalyticsDeviceId() { return Tools::GetDeviceID(); }

void PlatformBridge::ShowAlert(const std::string& title, const std::string& message, const std::string&,
                               const std::string&, Action<std::string>) {
  // No button is pressed here, so the answer callback is never called.
  Log::w(title, message);
}
