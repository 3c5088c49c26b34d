#pragma once

#include "core/Singleton.h"
#include "platform/auth/screens/AuthenticationRoot.h"

class UIButton;

// Tells a minor that this is not the hour to play. Its only button ends the game.
class Pop_NonageTip : public AuthenticationScreen {
  COMPONENT(Pop_NonageTip, AuthenticationScreen, Btn_Know)

 public:
  // The minors' check: runs the close action for a player who may play now, or else opens the tip. A number that is
  // missing or malformed counts as a minor's.
  static void IfNeedOpen(const Ref<Node>& parent, Action<> closeAction);
  static void Open(const Ref<Node>& parent, Action<> closeAction);

  void OnCreated() override;

 private:
  void Leave();

  static inline Ref<Pop_NonageTip> instance;

  Ref<UIButton> Btn_Know;
};

// Repeats the minors' check whenever the app comes back from the background.
class NonageChecker : public MonoSingleton<NonageChecker> {
  COMPONENT(NonageChecker, MonoSingleton<NonageChecker>)

 public:
  static constexpr MonoSingletonAttribute kPlacement{"NonageChecker"};

  void OnAppPause(bool paused) override;
};

// A link to the official notice on minors' play time. It hides while the setting "realName.minorsNotice" is empty.
class NonageRequest : public Component {
  COMPONENT(NonageRequest, Component, m_Button1)

 public:
  void OnFirstFrame() override;

 private:
  Ref<UIButton> m_Button1;
};
