#pragma once

#include "core/Tools.h"

namespace K_SDK {

// Which device this build is for. The flags are variables so that tests can walk a phone's paths on a desktop.
struct Platform {
  static bool IsGooglePlay() { return Tools::GetChannelID() == ChannelID::C_GooglePlay; }
  static bool IsDebug() { return Tools::IsDev(); }

  static inline bool IsAndroid = false, IsiOS = false, IsEditor = false;
};

}  // namespace K_SDK
