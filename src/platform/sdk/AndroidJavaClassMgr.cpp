#include "platform/sdk/AndroidJavaClassMgr.h"

#include "core/BuildSetting.h"
#include "core/Log.h"
#include "platform/sdk/DeviceInfo_IOS.h"
#include "platform/sdk/KSDK.h"

namespace {

constexpr const char* kHelperClass = "com.korvane.sdk.AppUtils";

// A bridge that a test has put in stays.
void InstallBridge() {
  const PlatformBridge& current = PlatformBridge::Current();
  if (typeid(current) == typeid(PlatformBridge)) PlatformBridge::Install(AndroidJavaClassMgr::Instance());
}

const SceneLoadHook kInstall(SceneLoadHook::Before, &InstallBridge);

}  // namespace

Shared<AndroidJavaClassMgr> AndroidJavaClassMgr::Instance() {
  static const Shared<AndroidJavaClassMgr> instance = MakeShared<AndroidJavaClassMgr>();
  return instance;
}

bool AndroidJavaClassMgr::IsOnAndroid() { return K_SDK::Platform::IsAndroid && nativeCalls; }

std::string AndroidJavaClassMgr::CallNative(const std::string& className, const std::string& method,
                                            const std::vector<std::string>& arguments) {
  return IsOnAndroid() ? nativeCalls->Call(className, method, arguments) : "";
}

std::string AndroidJavaClassMgr::Call(const std::string& method, const std::vector<std::string>& arguments) {
  return CallNative(kHelperClass, method, arguments);
}

std::string AndroidJavaClassMgr::ChannelName() { return KSDK::ChannelName(); }
std::string AndroidJavaClassMgr::GetAppVer() { return IsOnAndroid() ? Call("appVer") : PlatformBridge::GetAppVer(); }

std::string AndroidJavaClassMgr::GetAppVersionCode() {
  return IsOnAndroid() ? Call("versionCode") : PlatformBridge::GetAppVersionCode();
}

bool AndroidJavaClassMgr::IsDev() { return BuildSetting::IsDB(); }

std::string AndroidJavaClassMgr::GetAndroidID() {
  try {
    return Call("getAndroidID");
  } catch (const std::exception&) {
    return "";
  }
}

std::string AndroidJavaClassMgr::GetFreeSpace() {
  return IsOnAndroid() ? Call("getInternalFreeSpace") : PlatformBridge::GetFreeSpace();
}

std::string AndroidJavaClassMgr::GetInternalPath() {
  if (_internalPath.empty()) _internalPath = Call("GetInternalPath");
  return _internalPath;
}

bool AndroidJavaClassMgr::isAppInstalled(const std::string& packageName) {
  return !packageName.empty() && Call("isAppInstalled", {packageName}) == "true";
}

void AndroidJavaClassMgr::ShowAlert(const std::string& title, const std::string& message, const std::string& oneButton,
                                    const std::string& twoButton, Action<std::string> onAnswer) {
  if (!IsOnAndroid()) return PlatformBridge::ShowAlert(title, message, oneButton, twoButton, onAnswer);
  KSDK::Instance()->OnAlertCallBack = std::move(onAnswer);
  Call("ShowAlert", {title, message, oneButton, twoButton});
}

void AndroidJavaClassMgr::ShowPrivacy(const std::string& title, const std::string& content, const std::string& protocol,
                                      const std::string& buttonText) {
  Call("ShowPrivacyDialog", {title, content, protocol, buttonText});
}

void AndroidJavaClassMgr::ShowPrivacyWeb(const std::string& url) {
  if (IsOnAndroid()) {
    Call("ShowWeb", {url});
  } else if (!url.empty()) {
    Host::OpenUrl(url);
  }
}

void AndroidJavaClassMgr::CopyTextToClipboard(const std::string& text) {
  if (!IsOnAndroid()) return PlatformBridge::CopyTextToClipboard(text);
  Call("CopyTextToClipboard", {text});
}

void AndroidJavaClassMgr::ExitGame() {
  Call("exitGame");
  PlatformBridge::ExitGame();
}

void NativeLoadingDialog::ShowLoading(const std::string& title, const std::string& msg) {
  Log::i("===========ShowLoading===============");
  AndroidJavaClassMgr::Instance()->ShowLoading(title, msg);
  DeviceInfo_IOS::showLoading(title, msg);
}

void NativeLoadingDialog::HideLoading() {
  Log::i("===========HideLoading===============");
  AndroidJavaClassMgr::Instance()->HideLoading();
  DeviceInfo_IOS::hideLoading();
}
