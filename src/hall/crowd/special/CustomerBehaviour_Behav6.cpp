/*
 * Sends a visitor round the hall to lure customers away from its desks and shops. FindATarget is
 * the hub: it picks a place with somebody to lure, the visitor walks there, and the recruiting
 * step comes back to it, while RandomGo fills the time when there is nobody. Lure makes the
 * customer give up the place, walk to the entry and vanish. SetStartPoint has to come first, since
 * the other steps use the hall and the entry it finds without checking them.
 */
#include "hall/crowd/special/CustomerBehaviour_Behav6.h"

#include "characters/model/CharacterEvents.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "data/GameSettings.h"
#include "hall/crowd/customers/CustomerBehaviour_GoToHallDesk.h"
#include "hall/crowd/customers/CustomerBehaviour_TraveHallConsume.h"
#include "hall/model/HallTuning.h"
#include "hall/scene/hall/Slot_ViewHall_Consume.h"
#include "hall/scene/hall/Slot_ViewHall_Desk.h"
#include "hall/scene/hall/Slot_ViewHall_Entry.h"
#include "hall/scene/hall/Slot_ViewHall_OtherPoints.h"
#include "hall/scene/hall/View_Hall.h"
#include "progression/model/ActionCondDataHelper.h"
#include "ui/views/ViewMgr.h"

REGISTER(CustomerBehaviour_Behav6)

namespace {

using SignStatus = ECusGoToHallDeskSignStatus;

constexpr const char* kHandOver = "Animation_StandPay";
constexpr float kShake = 0.125f;
constexpr float kFarewellSeconds = 2;

// The state of whoever sits there, from wishing for a route until paying for it.
Ref<CustomerBehaviour_GoToHallDesk> SignerAt(const Ref<Slot_ViewHall_Desk>& desk) {
  // Picks at random among the users; with nobody at the desk the result is null, and so is the
  // answer.
  const auto customer = _GetRandElement(desk->customerDeal()->GetInUseUser()).As<CustomerNode>();
  if (!customer) return nullptr;
  const auto state = customer->GetBehaviour<CustomerBehaviour_GoToHallDesk>();
  // Compares positions in the enum, so a status inserted between WaiteSign and Sign would count as
  // signing too.
  const bool isSigning = state->goSignStatus >= SignStatus::WaiteSign && state->goSignStatus <= SignStatus::Sign;
  return state->isActive && isSigning ? state : nullptr;
}

// The one being served, else somebody who waits.
Ref<CustomerNode> ShopperAt(const Ref<Slot_ViewHall_Consume>& shop) {
  const auto& deal = shop->customerDeal();
  return (deal->nowUseUser() ? deal->nowUseUser() : _GetRandElement(deal->GetInUseUser())).As<CustomerNode>();
}

}  // namespace

void CustomerBehaviour_Behav6::SetStartPoint() {
  recruitCount = 0;
  m_Customer->SetCurView(EGameView::View_Hall);
  SetStamina({FloatAt(m_Arguments, kWorkSeconds), FloatAt(m_Arguments, kHitPoints), FloatAt(m_Arguments, kDamagePerTap),
              FloatAt(m_Arguments, kSecondsBetweenHits), kShake});
  m_ViewHall = ViewMgr::Instance()->Find<View_Hall>();
  m_Slot_ViewHall_Entry = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Entry>(ESlotViewHall::Entry);
  // The argument tells whether the hall itself was found and only its entry is lacking.
  if (!m_Slot_ViewHall_Entry) return DisposeForWantOfPlace(static_cast<bool>(m_ViewHall));
  const auto points = m_ViewHall->FindSlot<Slot_ViewHall_OtherPoints>(ESlotViewHall::OtherPoints);
  m_Customer->SetTargetStartPos(Exit(), m_ViewHall->characterContent());
  m_Customer->AddDestination(points->expatriates()->expatriatesPoint()->Position(),
                             Bind(this, [this] { OnArriveSpecCusPoint(); }));
}

Vector3 CustomerBehaviour_Behav6::Exit() const { return m_Slot_ViewHall_Entry->entryPoint()->Position(); }

void CustomerBehaviour_Behav6::FindATarget() {
  m_Customer->PlayAnim(kIdle);
  // SignerAt and ShopperAt serve as tests here: a place is kept when the result is not null. The
  // customer found is not remembered, and is looked up again on arrival.
  const auto desks = _Where(m_ViewHall->FindSlots<Slot_ViewHall_Desk>(), &SignerAt);
  const auto shops = _Where(m_ViewHall->FindSlots<Slot_ViewHall_Consume>(), &ShopperAt);
  if (desks.empty() && shops.empty()) return RandomGo();
  // One draw over both lists gives each place the same chance. With 2 desks and 3 shops, 0 and 1
  // pick a desk, and 4 picks shops[2].
  const size_t pick = Random::Range(0, static_cast<int>(desks.size() + shops.size()));
  pick < desks.size() ? GoToHallDesk(desks[pick]) : GoToHallConsume(shops[pick - desks.size()]);
}

void CustomerBehaviour_Behav6::RandomGo() {
  const auto desk = _GetRandElement(m_ViewHall->FindSlots<Slot_ViewHall_Desk>());
  const auto shop = _GetRandElement(m_ViewHall->FindSlots<Slot_ViewHall_Consume>());
  const Vector3 spot = Random::Value() < 0.5f ? desk->customerDeal()->usrWaitePoint()->Position()
                                              : shop->customerDeal()->RandomGetAInAreaPoint();
  // Looks for a target again on arrival, so the strolling goes on until somebody can be lured.
  m_Customer->ChangeTargetPos(spot, Bind(this, &Self::FindATarget));
}

void CustomerBehaviour_Behav6::GoToHallDesk(const Ref<Slot_ViewHall_Desk>& desk) {
  const auto pitch = [this, desk] {
    // The desk may have emptied during the walk; then a new target is sought without the hand-over
    // animation.
    if (!desk->customerDeal()->HasInUseUser()) return FindATarget();
    m_Customer->PlayAnim(kHandOver, WhileAtWork(Bind(this, [this, desk] { RecruitDeskCus(desk); })));
  };
  m_Customer->ChangeTargetPos(desk->customerDeal()->usrWaitePoint()->Position(), Bind(this, pitch));
}

void CustomerBehaviour_Behav6::RecruitDeskCus(const Ref<Slot_ViewHall_Desk>& desk) {
  // Asked again after the animation, because the customer may have paid or left meanwhile. Whether
  // or not somebody was lured, the search goes on.
  if (const auto signer = SignerAt(desk)) Lure(signer);
  FindATarget();
}

void CustomerBehaviour_Behav6::GoToHallConsume(const Ref<Slot_ViewHall_Consume>& shop) {
  m_Customer->ChangeTargetPos(shop->customerDeal()->RandomGetAInAreaPoint(),
                              Bind(this, [this, shop] { RecruitConsumeCus(shop); }));
}

void CustomerBehaviour_Behav6::RecruitConsumeCus(const Ref<Slot_ViewHall_Consume>& shop) {
  const auto shopper = ShopperAt(shop);
  const auto state = shopper ? shopper->GetBehaviour<CustomerBehaviour_TraveHallConsume>() : nullptr;
  // The shop may have emptied during the walk, or the customer found may not be in the shopping
  // state; neither can be lured.
  if (!state || !state->isActive) return FindATarget();
  // Here the luring comes first and the animation after it, the reverse of the desk, so there is
  // no wait in which the shopper could get away.
  Lure(state);
  m_Customer->PlayAnim(kHandOver, WhileAtWork(Bind(this, &Self::FindATarget)));
}

// Works for a state whose LeaveTheEquipGoToTarget takes a target and two callbacks, which is how
// the desk and shop states can share it.
template <class State>
void CustomerBehaviour_Behav6::Lure(const Ref<State>& victim) {
  const auto sayFarewell = [](const Ref<CustomerNode>& customer) {
    const TextList& lines = Tuning<HallTuning>()->Behav6RecruitCusChats;
    // With no lines configured the customer leaves in silence, as there is nothing to pick from.
    if (!lines.empty()) customer->bubblesNode()->ShowNormalChatBubble(RandomLine(lines), kFarewellSeconds);
  };
  victim->LeaveTheEquipGoToTarget(Exit(), sayFarewell, [](const Ref<CustomerNode>& customer) { customer->Dispose(); });
  // Counted at once, although a shopper still waiting in the shop's queue is served before walking
  // off.
  RecruitSucc();
}

void CustomerBehaviour_Behav6::RecruitSucc() {
  // Raised before it is sent, so the event carries the new total: 1 for the first customer.
  MEventCentre::Broadcast(MEventType::OnBehav6RecruitCustomer, OnGeneralArgs{++recruitCount});
}

void CustomerBehaviour_Behav6::CountExpulsion() {
  ActionCondDataHelper::totalExclusionBehav6Count.Add(1);
  MEventCentre::Broadcast(MEventType::OnBehav6Exclusion_NoArgs);
}

void CustomerBehaviour_Behav6::WalkOut() {
  // The visitor is disposed of only on reaching the entry, so the player sees the whole walk out.
  m_Customer->ChangeTargetPos(Exit(), Bind(this, [this] {
                                m_Customer->HideCusBubble();
                                m_Customer->Dispose();
                              }));
}
