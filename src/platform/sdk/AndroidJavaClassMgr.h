#pragma once

#include "core/Singleton.h"
#include "core/sdk/PlatformBridge.h"

// Calls into a phone's own classes, by class and method name. Answers are texts: "true", "123". A desktop has none.
class INativeCalls {
 public:
  virtual ~INativeCalls() = default;
  virtual std::string Call(const std::string& className, const std::string& method,
                           const std::vector<std::string>& arguments) = 0;
};

// The PlatformBridge that Tools asks. On Android every question goes to the phone's helper class; elsewhere the
// desktop's answers stand.
class AndroidJavaClassMgr : public PlatformBridge {
 public:
  static Shared<AndroidJavaClassMgr> Instance();
  // Whether the platform is Android and `nativeCalls` is there.
  static bool IsOnAndroid();
  // Does nothing and gives the empty text off Android.
  static std::string CallNative(const std::string& className, const std::string& method,
                                const std::vector<std::string>& arguments = {});

  std::string ChannelName() override;
  std::string GetPackageName() override { return Call("getPackageName"); }
  std::string GetPackageName2() { return Call("packageName"); }
  std::string GetIMEI() { return Call("getIMEI"); }
  // Empty when the phone refuses.
  std::string GetAndroidID();
  static bool IsDev();
  std::string GetAppVer() override;
  std::string GetAppVersionCode() override;
  std::string GetInternalPath() override;
  std::string GetUUID() override { return Call("GetUUID"); }
  std::string GetFreeSpace() override;
  bool isAppInstalled(const std::string& packageName) override;

  std::string GetPermisions() override { return Call("getPermisions"); }
  void RequestPermissions(const std::string& permissions) override { Call("requestPermissions", {permissions}); }
  bool IsMessageNotificationServiceOpen() override { return !IsOnAndroid() || Call("IsNotificationOpen") == "true"; }
  void OpenNotification() override { Call("OpenNotificationSetting"); }

  void ShowLoading(const std::string& title, const std::string& msg) { Call("showProgressDialog", {title, msg}); }
  void HideLoading() { Call("hideProgressDialog"); }
  void ShowAlert(const std::string& title, const std::string& message, const std::string& oneButton,
                 const std::string& twoButton, Action<std::string> onAnswer) override;
  // Consent comes back as KSDK::PrivacyCall.
  void ShowPrivacy(const std::string& title, const std::string& content, const std::string& protocol,
                   const std::string& buttonText);
  // A desktop opens the browser.
  void ShowPrivacyWeb(const std::string& url);
  void CopyTextToClipboard(const std::string& text) override;

  void ExitGame() override;
  void ReStart() override { Call("reStart"); }
  void InitSelfCrash() override { Call("InitSelfCrash"); }
  void TestCrash() override { Call("TestCrash"); }

  static inline Shared<INativeCalls> nativeCalls;

 private:
  static std::string Call(const std::string& method, const std::vector<std::string>& arguments = {});

  std::string _internalPath;
};

// How a packaging tool would sign an app bundle. It fills them in itself: none is ever kept in the game.
struct GoogleAPPBundle {
  static inline std::string ksPath, ksPass, alias, aliasPass;
};

// The phone's own "please wait" dialog. A desktop only logs.
namespace NativeLoadingDialog {
void ShowLoading(const std::string& title = "", const std::string& msg = "");
void HideLoading();
}  // namespace NativeLoadingDialog
