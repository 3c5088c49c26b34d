/*
 * Connects the game to the TapTap adapter on the device. Start decides whether the service is used
 * at all, and its result in `isInit` guards the later calls to the adapter. TapTapAnti keeps the
 * end action until the device answers through AntiState.
 */
#include "platform/auth/TapTap.h"

#include "core/Log.h"
#include "platform/auth/AuthData.h"
#include "platform/sdk/AndroidJavaClassMgr.h"
#include "platform/sdk/KSDK.h"

REGISTER(TapTap)

namespace {

constexpr const char* kAdapterClass = "com.korvane.taptap.TapTapLogin";
constexpr std::string_view kRivalChannels[] = {"HYKB", "M4399", "MMY"};
constexpr int kAdmitted = 500, kFormClosed = 9002;

}  // namespace

bool TapTap::Start(const std::string& clientID) {
  if (!AndroidJavaClassMgr::IsOnAndroid()) return false;
  // With the bridge left unstarted, isTapTapInstalled is false and the player gets the game's own
  // real-name screen.
  if (std::ranges::count(kRivalChannels, KSDK::ChannelName()) > 0) {
    Log::i("== TapTap is skipped on the channel " + KSDK::ChannelName());
    return false;
  }
  if (clientID.empty()) {
    Log::i("== TapTap ClientID is NULL");
    return false;
  }
  // A failing adapter must not stop the game's start; it only leaves the bridge off.
  try {
    AndroidJavaClassMgr::CallNative(kAdapterClass, "TapTapInit", {clientID});
    return true;
  } catch (const std::exception& error) {
    Log::w("初始化TapTap失败 " + ToText(error));
    return false;
  }
}

void TapTap::TapTapAnti(Action<> endAction) {
  antiEndCall = std::move(endAction);
  if (isInit) AndroidJavaClassMgr::CallNative(kAdapterClass, "TapTapAnti", {Tools::GetTkID()});
}

void TapTap::AntiState(const std::string& code) {
  if (ParseInteger(code) == kAdmitted) {
    antiEndCall();
    AuthData::SaveAuthentication();
  } else if (ParseInteger(code) == kFormClosed) {
    // Asks again when the player closes the form. The parameter is taken by value, so the action
    // is copied before TapTapAnti moves it back into the same member.
    TapTapAnti(antiEndCall);
  }
}

void TapTap::NativeLoginCallBack(const std::string& text) {
  if (text != "LoginCancel" && text != "LoginError") Log::i("== TapTap login arrived");
}

void TapTap::OnAppPause(bool paused) {
  if (isInit) AndroidJavaClassMgr::CallNative(kAdapterClass, paused ? "leaveGame" : "enterGame");
}
