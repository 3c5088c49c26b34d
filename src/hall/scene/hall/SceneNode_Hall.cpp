/*
 * Opens the hall's HUD on focus and closes all windows when focus is lost. For a player at level 1
 * or below, focus also starts a routine that looks for a customer waiting to sign and points a
 * hand at the bubble. Losing focus stops that routine by its name, so both calls must use the same
 * one.
 */
#include "hall/scene/hall/SceneNode_Hall.h"

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "hall/crowd/customers/CustomerBehaviour_GoToHallDesk.h"
#include "hall/model/TALvUserData.h"
#include "hall/scene/hall/Slot_ViewHall_Counter.h"
#include "tutorials/model/Tutorials.h"
#include "ui/hud/HudScreens.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"

REGISTER(SceneNode_Hall)

namespace {

constexpr Vector2 kHandOffset{0, 0.5f};
constexpr int kHandTaps = 2;
constexpr float kHintInterval = 9;
constexpr float kHintDelay = 0.1f;

bool IsBeginner() { return GameDataMgr::_TALvUserData()->lv() <= 1; }

// That of the first customer who waits to sign; empty when nobody does.
Ref<Node> FindSignBubble() {
  for (const Ref<CustomerNode>& customer : GameFactoryMgr::CustomerFactory->GetTargetViewCus(EGameView::View_Hall)) {
    const auto atDesk = customer->GetBehaviour<CustomerBehaviour_GoToHallDesk>();
    if (atDesk && atDesk->isActive && atDesk->goSignStatus == ECusGoToHallDeskSignStatus::WaiteSign) {
      return customer->bubblesNode()->GetTargetBubbleNode(ECus_BubblesType::SignBubble);
    }
  }
  return nullptr;
}

}  // namespace

void SceneNode_Hall::OnFocus() {
  Base::OnFocus();
  HudScreens::OpenHallWindow();
  if (IsBeginner()) StartRoutine("ICheck", ICheck());
}

void SceneNode_Hall::LoseFocust() {
  Base::LoseFocust();
  WindowMgr::Instance()->CloseAll();
  StopRoutine("ICheck");
}

bool SceneNode_Hall::IsCounterHasUser() const {
  const auto counter = viewBase()->FindSlot<Slot_ViewHall_Counter>(ESlotViewHall::Counter);
  return counter && counter->customerDeal()->HasInUseUser();
}

Routine SceneNode_Hall::ICheck() {
  while (true) {
    // Waiting at the top of the loop means that every continue below costs another 9 seconds, and
    // the loop cannot spin within one frame.
    co_await WaitSeconds(kHintInterval);
    // A player who has levelled up ends the routine for good; later focuses do not start it again
    // while the level stays above 1.
    if (!IsBeginner()) co_return;
    if (!IsCounterHasUser()) continue;
    co_await WaitUntil([] { return ScenesNavigation::IsFocused(EGameView::View_Hall); });
    const Ref<Node> bubble = FindSignBubble();
    if (!bubble) continue;
    co_await WaitSeconds(kHintDelay);
    // The hint holds back until popups are closed and no other hand tip is showing, which may take
    // long enough for the bubble found above to go stale.
    co_await WaitUntil([] { return PopMgr::Instance()->GetNowActivePopAmount() == 0; });
    co_await WaitWhile([] { return Tutorials::IsHandTipShowing(); });
    // The customer may have been served meanwhile.
    if (bubble && bubble->ActiveInHierarchy()) Tutorials::ShowHandTip(bubble, kHandOffset, kHandTaps);
  }
}
