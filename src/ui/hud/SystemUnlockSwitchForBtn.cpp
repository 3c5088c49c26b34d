/*
 * Keeps buttons and badges in step with the lock state of features and with the tutorial. The
 * switch listens both for changes of its unlock condition and for the unlock event of its id, and
 * both lead to OnUnlockCondChanged, which sets the whole look anew. The two routines at the end
 * poll once a second instead.
 */
#include "ui/hud/SystemUnlockSwitchForBtn.h"

#include "core/Collections.h"
#include "core/MEventCentre.h"
#include "data/DataEvents.h"
#include "ui/UIHooks.h"
#include "ui/UIMgr.h"
#include "ui/widgets/GrayCT.h"

REGISTER(SystemUnlockSwitchForBtn)
REGISTER(GuideUnlockSwitchForBtn)

SystemUnlockSwitchForBtn& SystemUnlockSwitchForBtn::SetOnUnlockCondChange(Action<> action) {
  onUnlockCondChange = std::move(action);
  return *this;
}

void SystemUnlockSwitchForBtn::OnUnlockCondChanged() {
  const bool unlocked = CheckIsUnlock(false);
  // Empty references go first, since the loops below use each entry without a test.
  for (auto* parts : {&lockShow, &lockHide, &lockGray}) std::erase(*parts, nullptr);
  for (const auto& part : lockShow) part->SetActive(!unlocked);
  for (const auto& part : lockHide) part->SetActive(unlocked);
  for (const auto& part : lockGray) UIGrayCT::Apply(part, !unlocked);
  // Once the feature is open its condition needs no more watching; the unlock event stays
  // connected until OnDisabled.
  if (unlocked) SystemUnlockHelper::RemoveListener(unlockId, Bind(this, &Self::OnUnlockCondChanged));
  onUnlockCondChange();
}

void SystemUnlockSwitchForBtn::OnEnabled() {
  SystemUnlockHelper::AddListenerByCondition(unlockId, Bind(this, &Self::OnUnlockCondChanged));
  MEventCentre::AddListener(this, MEventType::OnSystemUnlockArgs, Bind(this, &Self::OnSystemUnlockArgs));
  // Comes after the listeners are added: if the feature is already open, this call takes the
  // condition listener off again.
  OnUnlockCondChanged();
}

void SystemUnlockSwitchForBtn::OnDisabled() {
  SystemUnlockHelper::RemoveListener(unlockId, Bind(this, &Self::OnUnlockCondChanged));
  MEventCentre::RemoveListener(this);
}

void SystemUnlockSwitchForBtn::OnSystemUnlockArgs(const OnCommonStringArgs& args) {
  if (args.msg == unlockId) OnUnlockCondChanged();
}

bool GuideUnlockSwitchForBtn::CheckCanClick() const {
  const std::optional<std::string> step = UIHooks::GuideStep();
  // With no tutorial step running, the button may be used.
  return !step || !Contains(guideId, *step);
}

void GuideUnlockSwitchForBtn::ShowMsg() const { UIMgr::ShowMessageCenter("请先完成引导"); }

Routine HideUntilUnlocked(Ref<Node> button, Ref<Node> badge) {
  while (!SystemUnlockHelper::CheckIsUnlock(button)) {
    // Repeated on each pass, so a badge that other code shows in the meantime disappears again
    // within a second.
    badge->SetActive(false);
    co_await WaitSeconds(1);
  }
  badge->SetActive(true);
}

Routine LightWhenUnlocked(Ref<Node> button, OptionalRef<Node> first, OptionalRef<Node> second) {
  bool seenOpen = false;
  while (true) {
    const bool open = SystemUnlockHelper::CheckIsUnlock(button);
    if (first) first->SetActive(open);
    if (second) second->SetActive(open);
    // seenOpen is from the pass before, so the holders are set once more a second after the first
    // open pass, and then the routine ends.
    if (seenOpen) co_return;
    seenOpen = open;
    co_await WaitSeconds(1);
  }
}
