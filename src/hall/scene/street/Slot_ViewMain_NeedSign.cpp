/*
 * Looks for a customer at the hall desk whose bubble wants a tap, and shows or hides the marker to
 * match. Check does the search and keeps no state. A routine repeats it each second, a return to
 * the street repeats it at once, and a tap uses it to find the bubble to point at. The seconds
 * counted by the routine decide when an unanswered marker gets the pointing hand.
 */
#include "hall/scene/street/Slot_ViewMain_NeedSign.h"

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/MEventCentre.h"
#include "core/NamedRoutines.h"
#include "data/GameDataMgr.h"
#include "engine/input/SceneSelectable.h"
#include "hall/crowd/customers/CustomerBehaviour_GoToHallDesk.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/HallService.h"
#include "tutorials/model/Tutorials.h"
#include "ui/UIEvents.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"

REGISTER(Slot_ViewMain_NeedSign)

namespace {

constexpr int kSecondsBeforeHand = 12;
constexpr int kHandTaps = 2;
constexpr float kHandDelay = 0.3f;
constexpr Vector2 kHandOffset{0, 0.5f};

bool IsPopupOpen() { return PopMgr::Instance()->GetNowActivePopAmount() > 0; }

// Once there is staff, the player is only called for questions.
Ref<Node> BubbleThatWaits(const Ref<CustomerNode>& customer) {
  // A customer counts only while the desk behaviour is the active one, since its sign status is
  // read from there.
  const auto atDesk = customer->GetBehaviour<CustomerBehaviour_GoToHallDesk>();
  if (!atDesk || !atDesk->isActive) return nullptr;
  if (atDesk->goSignStatus == ECusGoToHallDeskSignStatus::WaiteRecommend) {
    return customer->bubblesNode()->GetTargetBubbleNode(ECus_BubblesType::QuestionBubble);
  }
  // A single recruited assistant is enough to rule out the sign bubble, while the question bubble
  // above is returned whatever the staff.
  if (atDesk->goSignStatus == ECusGoToHallDeskSignStatus::WaiteSign &&
      GameDataMgr::_AssistantUserData()->GetRecruitAssAmount() == 0) {
    return customer->bubblesNode()->GetTargetBubbleNode(ECus_BubblesType::SignBubble);
  }
  return nullptr;
}

}  // namespace

Ref<Node> Slot_ViewMain_NeedSign::Check(bool isForce) {
  const bool isOutside =
      ScenesNavigation::IsFocused(EGameView::View_Main) || ScenesNavigation::IsFocused(EGameView::View_WordMap);
  // Force lifts only the demand for the street or the world map. With no view in focus the answer
  // is empty even then.
  if (!ScenesNavigation::currentFocusNode() || !(isForce || isOutside)) return nullptr;
  for (const Ref<CustomerNode>& customer : GameFactoryMgr::CustomerFactory->GetTargetViewCus(EGameView::View_Hall)) {
    if (const Ref<Node> bubble = BubbleThatWaits(customer)) return bubble;
  }
  return nullptr;
}

void Slot_ViewMain_NeedSign::OnEnabled() {
  if (m_SelectAble) m_SelectAble->onTap.Add(Bind(this, &Slot_ViewMain_NeedSign::OnSelectUp));
  ResetCount();
  StartRoutine("ICheck", ICheck());
  MEventCentre::AddListener(this, MEventType::OnFocusViewArgs, Bind(this, &Slot_ViewMain_NeedSign::OnFocusView));
}

void Slot_ViewMain_NeedSign::OnDisabled() {
  if (m_SelectAble) m_SelectAble->onTap.RemoveOwnedBy(this);
  StopRoutine("ICheck");
  MEventCentre::RemoveListener(this);
}

void Slot_ViewMain_NeedSign::ResetCount() {
  timeSeconds = 0;
  isShow = false;
}

void Slot_ViewMain_NeedSign::OnFocusView(const OnFocusViewArgs& args) {
  // Only the street is handled here. On the world map the marker waits for the next pass of
  // ICheck, up to a second later.
  if (args.gameView != EGameView::View_Main) return;
  ResetCount();
  m_Tip->SetActive(static_cast<bool>(Check(false)));
}

Routine Slot_ViewMain_NeedSign::ICheck() {
  for (;;) {
    // The count uses isShow as the previous pass left it. If the marker first shows on pass 1,
    // pass 2 counts 1 and pass 13 reaches 12, which calls the hand and starts again from 0. With a
    // selectable the count stays at 0, so the hand is not called from here.
    if (!m_SelectAble) timeSeconds = isShow ? timeSeconds + 1 : 0;
    isShow = static_cast<bool>(Check(false));
    m_Tip->SetActive(isShow);
    if (timeSeconds >= kSecondsBeforeHand) {
      ShowHandTip();
      timeSeconds = 0;
    }
    co_await WaitSeconds(1);
  }
}

void Slot_ViewMain_NeedSign::OnSelectUp() {
  // The bubble must be found before the focus moves, because an unforced Check returns nothing
  // once the hall is in focus.
  const Ref<Node> bubble = Check(false);
  if (!bubble || !BaseSceneNode::FocusView(EGameView::View_Hall)) return;
  // The wait runs on the hall's node, since leaving a view may close the window that holds this marker.
  ScenesNavigation::currentFocusNode()->StartRoutine(CallAfterSeconds(kHandDelay, [bubble] {
    // The bubble and the popups are tested again here, as either may have changed during the 0.3
    // seconds. The lambda holds the bubble and not this marker.
    if (bubble && !IsPopupOpen()) Tutorials::ShowHandTip(bubble, kHandOffset, kHandTaps);
  }));
}

void Slot_ViewMain_NeedSign::ShowHandTip() {
  if (!IsPopupOpen() && !Tutorials::IsHandTipShowing()) Tutorials::ShowHandTipTrace(node(), kHandTaps);
}

namespace {
// The other features find the waiting customer's bubble through the hall's service.
const bool kHallServiceFilled = (
    HallService::waitingBubble = [] { return Slot_ViewMain_NeedSign::Check(true); }, true);
}  // namespace
