#pragma once

#include "core/Singleton.h"

// The bridge to the TapTap store's anti-addiction service. It only starts on Android.
class TapTap : public MonoSingleton<TapTap> {
  COMPONENT(TapTap, MonoSingleton<TapTap>)
  METHODS(AntiState, NativeLoginCallBack)

 public:
  void TapTapInit(const std::string& clientID) { isInit = Start(clientID); }
  // The end action runs once the service lets the player in.
  void TapTapAnti(Action<> endAction);

  // The device's messages.
  void AntiState(const std::string& code);
  void NativeLoginCallBack(const std::string& text);

  void OnAppPause(bool paused) override;

  bool isInit = false;

 private:
  static bool Start(const std::string& clientID);

  Action<> antiEndCall;
};
