#pragma once

#include "engine/Engine.h"

// What Tools and the clock ask of the device and the SDK. This class gives a desktop's answers; the platform services
// install a subclass where they know better.
class PlatformBridge {
 public:
  static PlatformBridge& Current();
  static void Install(Shared<PlatformBridge> bridge);

  virtual ~PlatformBridge() = default;

  virtual std::string ChannelName();
  virtual std::string GetPackageName() { return ""; }
  virtual std::string GetAppVer();
  virtual std::string GetAppVersionCode();
  // A second folder for the device id; empty when there is none.
  virtual std::string GetInternalPath() { return ""; }
  virtual std::string GetUUID() { return ""; }
  // Stable for the installation, and known before anything is initialised.
  virtual std::string AnalyticsDeviceId();
  virtual std::string SystemLocale() { return Host::Locale(); }
  virtual bool IsNetworkReachable() { return true; }
  virtual std::string GetFreeSpace() { return "100"; }
  virtual bool isAppInstalled(const std::string& packageName) { return false; }

  virtual std::string GetPermisions() { return ""; }
  virtual bool HasPermission(const std::string& permission) { return false; }
  virtual void RequestPermissions(const std::string& permissions) {}
  virtual bool IsMessageNotificationServiceOpen() { return true; }
  virtual void OpenNotification() {}

  // `onAnswer` gets "1" or "2", for the button that was pressed. A desktop only logs the alert.
  virtual void ShowAlert(const std::string& title, const std::string& message, const std::string& oneButton,
                         const std::string& twoButton, Action<std::string> onAnswer);
  virtual void CopyTextToClipboard(const std::string& text) { Host::SetClipboard(text); }
  virtual void ExitGame() { Host::Quit(); }
  virtual void ReStart() {}
  virtual void InitSelfCrash() {}
  virtual void TestCrash() {}
};
