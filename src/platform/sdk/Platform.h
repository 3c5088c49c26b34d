#pragma once

#include "core/Log.h"
#include "core/MString.h"
#include "core/Tools.h"

namespace K_SDK {

ENUM(PlatformEnum, SVR, IOS_cn, IOS_GP, Quor_cn, Other)

// Which device this build is for. The flags are variables so that tests can walk a phone's paths on a desktop.
struct Platform {
  static bool IsGooglePlay() { return Tools::GetChannelID() == ChannelID::C_GooglePlay; }
  static bool IsRuntimeAndroid() { return IsAndroid && !IsEditor; }
  static bool IsDebug() { return Tools::IsDev(); }

  static inline bool IsAndroid = false, IsiOS = false, IsEditor = false, IsWebGL = false;

  // The services and partners that are built in.
  static constexpr bool IsBugly = true, IsTalkingData = true;
  static constexpr bool IsUmeng = false, IsBeacon = false, IsSVRQuick = false, IsQuor = false;
  static inline bool IsQuor_overseas = false, IsSvr = false;

  // The edition the build is set up as (the enumeration's name is the type's, so the property is called Edition).
  static PlatformEnum Edition() { return s_Edition; }
  static void SetEdition(PlatformEnum edition) {
    Log::i(MString::Format("==设置PlatformEnum:{0}", EnumName(edition)));
    s_Edition = edition;
  }

 private:
  static inline PlatformEnum s_Edition = PlatformEnum::SVR;
};

}  // namespace K_SDK
