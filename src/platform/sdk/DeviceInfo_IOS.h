/*
 * Turns static methods into named calls with text arguments, which go through one private Call.
 * Commands drop the result, while queries replace a missing answer with a default through
 * value_or, so callers need no platform check of their own.
 */
#pragma once

#include "engine/Engine.h"

// The functions of the iOS plug-in. On any other platform they do nothing, and give a fixed answer.
class DeviceInfo_IOS {
 public:
  using Text = const std::string&;

  static void showLoading(Text title, Text msg) { Call("showLoading", {title, msg}); }
  static void hideLoading() { Call("hideLoading"); }
  static void ShowPrivacy(Text title, Text content, Text protocol, Text buttonText) {
    Call("ShowPrivacy", {title, content, protocol, buttonText});
  }
  static void ShowPrivacyWeb(Text url) { Call("ShowPrivacyWeb", {url}); }
  static void K_ShowAlert(Text title, Text message, Text oneButton, Text twoButton) {
    Call("K_ShowAlert", {title, message, oneButton, twoButton});
  }

  static bool IsMessageNotificationServiceOpen() {
    // Only the exact text "true" counts as open. A missing answer becomes "true" as well, so off
    // iOS the notifications read as open.
    return Call("IsMessageNotificationServiceOpen").value_or("true") == "true";
  }
  static void OpenNotification() { Call("OpenNotification"); }
  static std::string GetBundleVersion_IOS() { return Call("GetBundleVersion_IOS").value_or(""); }
  static std::string GetAppInfo() { return Call("GetAppInfo").value_or(""); }
  static std::string K_GetIdfa() { return Call("K_GetIdfa").value_or("00000000-0000-0000-0000-000000000000"); }
  // Gives true off iOS, since a missing answer stands for "true"; on iOS any other text gives
  // false.
  static bool k_IsDev() { return Call("k_IsDev").value_or("true") == "true"; }

  static void K_UnZip(Text path, Text destination) { Call("K_UnZip", {path, destination}); }
  static void K_CopyTextToClipboard(Text text) { Call("K_CopyTextToClipboard", {text}); }
  static void k_CallCrash() { Call("k_CallCrash"); }
  static void k_exit() { Call("k_exit"); }
  static void k_Rater() { Call("k_Rater"); }

 private:
  // Nothing off iOS.
  static std::optional<std::string> Call(Text function, const std::vector<std::string>& arguments = {});
};
