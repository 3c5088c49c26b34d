#pragma once

#include "data/unlocks/SystemUnlockHelper.h"

struct OnCommonStringArgs;

// Ties a button to a lockable feature, and keeps its look in step. The button itself refuses the tap, by asking
// `SystemUnlockHelper::CheckIsUnlock(node(), true)`.
class SystemUnlockSwitchForBtn : public Component, public ISystemLock {
  COMPONENT(SystemUnlockSwitchForBtn, Component, unlockId, lockShow, lockHide, lockGray)

 public:
  std::string GetUnlockId() const override { return unlockId; }
  bool CheckIsUnlock(bool showMsg) const { return SystemUnlockHelper::CheckIsUnlock(unlockId, showMsg); }
  bool IsUnlock(bool showMsg) const { return CheckIsUnlock(showMsg); }
  // The action runs each time the look has been brought up to date.
  SystemUnlockSwitchForBtn& SetOnUnlockCondChange(Action<> action);
  void OnUnlockCondChanged();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnSystemUnlockArgs(const OnCommonStringArgs& args);

  std::string unlockId;
  std::vector<Ref<Node>> lockShow, lockHide, lockGray;  // What is shown, hidden and greyed while it is locked.
  Action<> onUnlockCondChange;
};

// Names the tutorial steps during which a button must not be used.
class GuideUnlockSwitchForBtn : public Component {
  COMPONENT(GuideUnlockSwitchForBtn, Component, guideId)
  METHODS(ShowMsg)

 public:
  bool CheckCanClick() const;
  void ShowMsg() const;

 private:
  std::vector<std::string> guideId;
};

// Keeps `badge` hidden until the feature of the lock switch on `button` is unlocked, looking once a second.
Routine HideUntilUnlocked(Ref<Node> button, Ref<Node> badge);
// Lights the holders once the feature of the lock switch on `button` opens, looking once a second; after that they
// follow their own keys.
Routine LightWhenUnlocked(Ref<Node> button, OptionalRef<Node> first, OptionalRef<Node> second);
