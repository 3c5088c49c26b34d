#pragma once

#include "engine/Engine.h"

// Leads the player through consent and the real-name step. Their screens are no popups: they lie on an overlay of
// their own above the game, and the first of them shows before any bundle or table is loaded.
class Authentication_Flow {
 public:
  static void Init(const Ref<Node>& rootTransform, bool requestPermissions, const std::string& taptapClientID);
  static bool CheckInit() { return isInit; }
  // Asks cloud storage for the identity file, until it has answered once.
  static void CheckGetUser();

  // The consent step.
  static void ShowPrivacyPop(Action<> endAction);
  // The real-name step and the minors' check. The quick path offers an identity that is already on the device.
  static void ShowAuthenticationPop(Action<> endAction, bool allowQuickPath);
  static void OpenAgeTip(const std::string& text);
  static void ShowMsg(const std::string& text);

  static bool isAuth();
  static bool isTapTapInstalled();

  // The overlay, created or shown again by every call.
  static Ref<Node> RootTransform();
  // Hides the overlay; with `remove` it is destroyed as well.
  static void DestroyRoot(bool remove);
  // Keeps the player out of the game while an answer is awaited with no screen open.
  static void SetWaiting(bool waiting);

 private:
  static void Init_internal(const Ref<Node>& rootTransform);

  static inline Ref<Node> s_Root;
  static inline bool isInit = false;
};
