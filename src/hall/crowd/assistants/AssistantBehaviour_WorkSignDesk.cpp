/*
 * Runs a salesman as a small state machine: find a desk, go to it, wait, deal with a customer and
 * look again, leaving the hall when no desk is to be had. ChangeState stores the new state and
 * runs its handler, which may change state again, so one call can pass through several states. The
 * desk's callbacks drive the rest: a customer who sits down is passed to his own desk state, and
 * when one leaves, the money is claimed and the search restarted. OnUpdate just keeps the speed
 * bonus and the effect in step with the double-income gift.
 */
#include "hall/crowd/assistants/AssistantBehaviour_WorkSignDesk.h"

#include <string>

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/RandomPicks.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/crowd/customers/CustomerBehaviour_GoToHallDesk.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallRules.h"
#include "hall/model/HallTuning.h"
#include "hall/observers/AssistantObserver.h"
#include "hall/scene/hall/Slot_ViewHall_Desk.h"
#include "ui/views/ViewMgr.h"

REGISTER(AssistantBehaviour_WorkSignDesk)

namespace {

// Made once: it is looked up every frame, and a name this long would be copied to the heap for each look-up.
const std::string kDoubleSpeedBuffer = "ADDoubleGiftMoveSpeedBuffer";

Ref<CustomerBehaviour_GoToHallDesk> DeskStateOf(const Ref<IEquipUsr>& user) {
  const auto customer = user.As<CustomerNode>();
  return customer ? customer->GetBehaviour<CustomerBehaviour_GoToHallDesk>() : nullptr;
}

bool CheckCusCanDeal(const Ref<IEquipUsr>& user) {
  using enum ECusGoToHallDeskSignStatus;
  const auto state = DeskStateOf(user);
  return state && Contains(std::vector{OnTheWay, WaiteSign, NotSignSpot, Sign}, state->goSignStatus);
}

}  // namespace

void AssistantBehaviour_WorkSignDesk::OnEnter() {
  m_TargetDesk = nullptr;
  m_SlotViewHallDeskL = ViewMgr::Instance()->Find<View_Hall>()->FindSlots<Slot_ViewHall_Desk>();
  m_CurState = EState::None;
  // Called directly because ChangeState would ignore a change from None to None.
  DealNone();
}

void AssistantBehaviour_WorkSignDesk::OnUpdate() {
  const bool isDouble = TimeHelper::GetServerTime() < DoubleIncome()->ADDoubleGiftEndTime();
  // The buffer itself tells whether the bonus is on, so it is added once when the gift begins and
  // removed once when it ends.
  const bool isFast = m_Assistant->GetTargetMoveSpeedBuffer(kDoubleSpeedBuffer) != 0;
  if (isDouble && !isFast) {
    m_Assistant->AddMoveSpeedBuffer(kDoubleSpeedBuffer, ToFloat(Tuning<HallTuning>()->ADDoubleGiftMoveSpeedBuffer));
  } else if (!isDouble && isFast) {
    m_Assistant->RemoveMoveSpeedBuffer(kDoubleSpeedBuffer);
  }
  m_Assistant->doubleFX()->SetActive(isDouble);
}

void AssistantBehaviour_WorkSignDesk::ChangeState(EState next) {
  // Stored before the handler runs, so a change made inside a handler starts from the right state.
  // Asking for the current state does nothing.
  if (std::exchange(m_CurState, next) == next) return;
  switch (next) {
    case EState::None:
      return DealNone();
    case EState::GoSignDesk:
      return DealGoSignDesk();
    case EState::LeaveTravelHall:
      m_Assistant->PlayAnim("Animation_Idle");
      return SetState(EAssistantFSMID::ExitTravelHall);
    case EState::WaiteCus:
      return DealWaiteCus();
    case EState::PrepareDealCus:
      return m_Assistant->PlayAnim("Animation_SitTalk");
    case EState::DealCus:
      return m_Assistant->PlayAnim("Animation_SitSign");
  }
}

// A desk without a salesman where a customer waits; else his own; else, for a newcomer, any free one.
Ref<Slot_ViewHall_Desk> AssistantBehaviour_WorkSignDesk::FindAFullCondSignDesk() const {
  const auto unstaffed = _Where(m_SlotViewHallDeskL,
                                [](const auto& desk) { return desk->IsBuilt() && !desk->assistantDeal()->HasUser(); });
  for (const auto& desk : unstaffed) {
    if (std::ranges::none_of(desk->customerDeal()->GetInUseUser(), CheckCusCanDeal)) continue;
    Log::i(Class().name, m_AssCfg->ID + " has found a customer waiting at " + desk->slotID);
    return desk;
  }
  return m_TargetDesk ? m_TargetDesk : _GetRandElement(unstaffed);
}

void AssistantBehaviour_WorkSignDesk::DealNone() {
  m_Assistant->PlayAnim("Animation_Idle");
  const auto desk = FindAFullCondSignDesk();
  if (!desk) return ChangeState(EState::LeaveTravelHall);
  // The exchange hands back the old desk: keeping desk A leads to waiting, while going from A or
  // from none to B leads to a walk.
  ChangeState(std::exchange(m_TargetDesk, desk) == desk ? EState::WaiteCus : EState::GoSignDesk);
}

void AssistantBehaviour_WorkSignDesk::DealGoSignDesk() {
  m_Assistant->PlayAnim("Animation_Idle");
  const auto booked = m_Assistant->GetUsingEquip().As<Slot_ViewHall_Desk>();
  if (booked == m_TargetDesk) return ChangeState(EState::WaiteCus);
  // The old desk is given up before the new one is taken, and the handlers are in place before
  // UseEquip, in case the use starts at once.
  if (booked) booked->OnUseEnd(m_Assistant);
  m_Assistant->onUseStart = Bind(this, &AssistantBehaviour_WorkSignDesk::OnUseStart);
  m_Assistant->onUseEnd = Bind(this, &AssistantBehaviour_WorkSignDesk::OnUseEnd);
  m_Assistant->ChangeTargetPos(m_Assistant->node()->Position());
  m_TargetDesk->UseEquip(m_Assistant);
  TryChat();
}

void AssistantBehaviour_WorkSignDesk::OnUseStart(const Ref<IUsableSlot>&) {
  TryClaim();
  m_Assistant->navAgent()->SetNavEnable(false);
  m_Assistant->SetShadowVisible(false);
  ChangeState(EState::WaiteCus);
}

void AssistantBehaviour_WorkSignDesk::OnUseEnd(const Ref<IUsableSlot>&) {
  m_Assistant->navAgent()->SetNavEnable(true);
  m_Assistant->SetShadowVisible(true);
  m_Assistant->PlayAnim("Animation_Idle");
}

void AssistantBehaviour_WorkSignDesk::DealWaiteCus() {
  m_Assistant->PlayAnim(DoubleIncome()->CheckIsInDoubleTime() ? "Animation_Sit" : "Animation_Sleep");
  m_TargetDesk->assistantDeal()->onCusUseStart = Bind(this, &AssistantBehaviour_WorkSignDesk::TryToDealCus);
  m_TargetDesk->assistantDeal()->onCusUseEnd = Bind(this, &AssistantBehaviour_WorkSignDesk::OnCusUseEnd);
  const auto seated = m_TargetDesk->customerDeal()->GetInUseUser();
  // A customer who sat down before the callbacks were set will not trigger them, so he is dealt
  // with here.
  if (!seated.empty()) {
    TryToDealCus(seated.front());
  } else if (FindAFullCondSignDesk() != m_TargetDesk) {
    ChangeState(EState::None);
  }
}

void AssistantBehaviour_WorkSignDesk::TryToDealCus(const Ref<IEquipUsr>& customer) {
  if (const auto state = DeskStateOf(customer)) state->TryPreparDealSign(this);
}

void AssistantBehaviour_WorkSignDesk::StartWork(const Ref<CustomerBehaviour_GoToHallDesk>& customer) {
  customer->SubSignDur(GameDataMgr::_AffectUserData()->GetConsumeSignDur(m_AssCfg->ID));
  ChangeState(EState::DealCus);
}

void AssistantBehaviour_WorkSignDesk::OnDealNotSignSpot() {
  if (Tuning<HallTuning>()->DealNotSignUseCount == 1) ChangeState(EState::DealCus);
}

void AssistantBehaviour_WorkSignDesk::OnCusUseEnd(const Ref<IEquipUsr>&) {
  // Claiming comes first: the search may give up this desk, and TryClaim works on the desk in use.
  TryClaim();
  ChangeState(EState::None);
}

void AssistantBehaviour_WorkSignDesk::TryClaim() {
  const auto till = m_Assistant->GetUsingEquip().As<IClaimAwardSlot>();
  if (till && till->GetAwardNum() > 0) till->GetAward();
}

// Only a waiting salesman accepts, and only for a customer who can still be dealt with; a refusal
// changes nothing. The desk is set before the state, since the handler for GoSignDesk reads it. A
// call to the desk he already uses just leads back to waiting.
bool AssistantBehaviour_WorkSignDesk::TryCallAss(const Ref<Slot_ViewHall_Desk>& desk, const Ref<IEquipUsr>& customer) {
  if (!desk || m_CurState != EState::WaiteCus || !CheckCusCanDeal(customer)) return false;
  m_TargetDesk = desk;
  ChangeState(EState::GoSignDesk);
  return true;
}

void AssistantBehaviour_WorkSignDesk::TryChat() {
  // If the use has already started, the state is WaiteCus by now and there is no walk to chat on.
  if (!isActive || m_CurState != EState::GoSignDesk) return;
  if (m_Assistant->bubblesNode()->curBubbleType() != EAssistant_BubblesType::NoBubble) return;
  // Asked last, so that a chat is counted only when a bubble will be shown.
  if (!GameObserverMgr::Instance()->Get<AssistantObserver>()->TryUseChatCount(1)) return;
  constexpr float kChatSeconds = 3;
  m_Assistant->bubblesNode()->ShowNormalChatBubble(_ToLanguage(_GetRandElement(Tuning<HallTuning>()->SalesmanWalking)),
                                                   kChatSeconds);
}
