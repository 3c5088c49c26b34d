#pragma once

#include "core/Singleton.h"
#include "platform/sdk/Platform.h"

namespace K_SDK {

// The resource "KSDK/KSDKSetting". Without a channel of its own it has that of the setting "app.channel".
struct KSDKSetting {
  static const KSDKSetting& Create(bool reload);
  static std::string GetChannelName(bool reload) { return Create(reload).channelName; }

  std::string channelName;
  std::string defineSymbols, iosChannelName = "IOS", iosDefineSymbols;  // For the tools that package a phone build.
  FIELDS(channelName, defineSymbols, iosChannelName, iosDefineSymbols)
};

}  // namespace K_SDK

// The front of the platform services: it starts them, and receives the device's messages. It outlives restarts.
class KSDK : public MonoSingleton<KSDK> {
  COMPONENT(KSDK, MonoSingleton<KSDK>)

 public:
  static constexpr MonoSingletonAttribute kPlacement{"K_SDK"};

  // Never empty.
  static std::string ChannelName() { return K_SDK::KSDKSetting::GetChannelName(false); }
  // 1 for Chinese, 6 for Japanese, 2 for any other system language.
  static int GetNowLanguage();
  // Tells the clock whether the device has a network; the front does so every few seconds.
  static void CheckAndShowNetworkError();
  // Pictures are rasterised as they are needed, so no texture format is ever lacking.
  static bool CheckSupportASTC() { return true; }

  // Only the first call does anything.
  void Init();
  void ShowWeb(const std::string& url);
  void UnZip(const std::string& path, const std::string& destination, Action<bool, std::string> onUnZipCallBack);
  // Tells the ad networks; it does not quit.
  void ExitGame();

  // The device's messages.
  void AlertCallBack(const std::string& answer) { OnAlertCallBack(answer); }
  void PrivacyCall(const std::string& text);
  void IdafCallBack(const std::string& id);
  void UnZipCallBack(const std::string& result) { OnUnZipCallBack(result == "1", ""); }

  void OnFirstFrame() override { StartRoutine(WatchNetwork()); }
  void FrameTick() override;

  static inline bool IsShowSplashAd = true;
  bool IsSdkInit = false;
  Action<std::string> OnAlertCallBack;
  Action<> OnPrivacyCall;
  Action<bool, std::string> OnUnZipCallBack;

 private:
  Routine WatchNetwork();
};
