/*
 * Runs a visit on the street around a car: he rides in on it, gets out, walks to his post and
 * paces there while two repeating timers pick customers to lure. Both timers go through Candidates
 * and Lure, and m_Passengers, which they share, is at once the seat count and the guard against
 * luring someone twice. A full car, the end of the work time and the loss of all hit points each
 * lead to the base class's Leave. That calls WalkOut, and DriveOff then seats him again and
 * disposes of him when the car has gone.
 */
#include "hall/crowd/special/CustomerBehaviour_Behav7.h"

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "characters/model/CharacterEvents.h"
#include "core/AssetBundleMgr.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "data/GameSettings.h"
#include "hall/crowd/customers/CustomerBehaviour_EnterTravelBuild.h"
#include "hall/crowd/customers/CustomerBehaviour_OutSideWander.h"
#include "hall/crowd/special/Spcus_4050_Car.h"
#include "hall/model/HallTuning.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "progression/model/ActionCondDataHelper.h"

REGISTER(CustomerBehaviour_Behav7)

namespace {

constexpr const char* kCarTemplate = "Spcus_4050_Car";
constexpr float kBehav7Shake = 0.1f;
constexpr float kRunUp = 5;  // How far beyond the car point the drive begins and, mirrored, ends.
constexpr Vector3 kDriverSeat{0, 0.5f, 0};
constexpr float kBeatRise = 0.2f, kShortestBeat = 1, kLongestBeat = 3;
constexpr float kBoastSeconds = 2;

}  // namespace

void CustomerBehaviour_Behav7::SetStartPoint() {
  // Seats taken are counted from this set, so a visit has to begin with it empty.
  m_Passengers.clear();
  m_Customer->SetCurView(EGameView::View_Main);
  SetStamina({FloatAt(m_Arguments, kWorkSeconds), FloatAt(m_Arguments, kHitPoints), FloatAt(m_Arguments, kDamagePerTap),
              FloatAt(m_Arguments, kSecondsBetweenHits), kBehav7Shake});
  m_Slot_SpawnCharacter = RequireStreet();
  // RequireStreet has already disposed of the customer when it returns empty, so there is nothing
  // more to do here.
  if (!m_Slot_SpawnCharacter) return;

  const auto car = AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::character, kCarTemplate);
  m_CarIns = car.Instantiate(StreetLayer())->GetComponent<Spcus_4050_Car>();
  m_CarIns->Init(maxRecruitCus());
  m_CarIns->RefreshCurRecruitInfo(0);
  // The car starts 5 to the right of the car point and drives to x 0. With the point at x 4 it
  // starts at 9.
  m_CarIns->node()->SetPosition(m_Slot_SpawnCharacter->rightCarPoint()->Position() + Vector3(kRunUp, 0, 0));
  GetInTheCar();
  m_CarIns->DriveTo(0, Ease::OutQuad, Bind(this, &Self::GetOffCarGoToWorkPoint));
}

void CustomerBehaviour_Behav7::GetInTheCar() {
  // The running shake is finished before navigation is switched off, because its completion
  // switches navigation on again. Left running, it could do so while he sits in the car.
  StandFirm();
  m_Customer->navAgent()->SetNavEnable(false);
  m_Customer->SetCurDir(EAgentDir::Left);
  // As a child of the car he moves along with it, and the local position below is measured from
  // the car.
  m_Customer->node()->SetParent(m_CarIns->node(), false);
  m_Customer->node()->SetLocalPosition(kDriverSeat);
}

void CustomerBehaviour_Behav7::GetOffCarGoToWorkPoint() {
  m_Customer->navAgent()->SetNavEnable(true);
  m_Customer->SetTargetStartPos(m_CarIns->node()->Position(), StreetLayer());
  m_Customer->AddDestination(m_Slot_SpawnCharacter->tiktokPoint()->Position(),
                             Bind(this, [this] { OnArriveSpecCusPoint(); }));
}

void CustomerBehaviour_Behav7::StartWork() {
  // Both timers have keys ending in this instance's hash, and DestroyTimers has to build the same
  // keys to stop them.
  TimerMgr::Instance()->AddTimerRepeat(recruitQueueCusTimerKey(), FloatAt(m_Arguments, kSecondsBetweenQueueLures),
                                       WhileAtWork(Bind(this, &Self::RecruitQueueCus)));
  TimerMgr::Instance()->AddTimerRepeat(recruitWanderCusTimerKey(), FloatAt(m_Arguments, kSecondsBetweenStreetLures),
                                       WhileAtWork(Bind(this, &Self::RecruitWanderCus)));
  GoToLeftWorkPoint();
}

// This method and GoToRightWorkPoint name each other as the next step, which keeps him pacing
// between the post and a point 1 to 3 to its right. The loop ends when WhileAtWork in ToutAt drops
// the next step.
void CustomerBehaviour_Behav7::GoToLeftWorkPoint() { ToutAt(0, Bind(this, &Self::GoToRightWorkPoint)); }

void CustomerBehaviour_Behav7::GoToRightWorkPoint() {
  ToutAt(Random::Range(kShortestBeat, kLongestBeat), Bind(this, &Self::GoToLeftWorkPoint));
}

// Walks to the offset spot, plays the work animation there and passes `next` on as that
// animation's callback, so one leg follows another without a timer.
void CustomerBehaviour_Behav7::ToutAt(float xOffset, Action<> next) {
  m_Customer->PlayAnim(kIdle);
  m_Customer->ChangeTargetPos(m_Slot_SpawnCharacter->tiktokPoint()->Position() + Vector3(xOffset, kBeatRise, 0),
                              Bind(this, [this, next] { m_Customer->PlayAnim(kWork, WhileAtWork(next)); }));
}

template <class State>
std::vector<Ref<State>> CustomerBehaviour_Behav7::Candidates(const std::vector<Ref<CustomerNode>>& customers) const {
  std::vector<Ref<State>> states;
  for (const Ref<CustomerNode>& customer : customers) {
    const Ref<State> state = customer->GetBehaviour<State>();
    // One who has just accepted a leaflet is about to leave the state.
    const bool staysInState = state->isActive && customer->cusFsmSystem->curState == state->cusFSMID();
    // Reach is measured from where he stands now, so it shifts with him as he paces.
    const bool isInReach = DistanceTo(customer) <= FloatAt(m_Arguments, kReach);
    if (staysInState && isInReach && !m_Passengers.contains(customer->insId())) states.push_back(state);
  }
  return states;
}

template <class State>
void CustomerBehaviour_Behav7::Lure(const Ref<State>& victim) {
  victim->LeaveTheEquipGoToTarget(
      m_CarIns->node()->Position(),
      [](const Ref<CustomerNode>& customer) { customer->emojiBubbleNode()->ShowScalperBubble(); },
      [](const Ref<CustomerNode>& customer) { customer->Dispose(); });
  m_Passengers.insert(victim->customer()->insId());
  m_CarIns->RefreshCurRecruitInfo(recruitCount());
  // The newcomer is already in the set here, so with 3 seats the third lure ends the visit.
  // Leaving does not wait for the passengers to reach the car.
  if (recruitCount() >= maxRecruitCus()) Leave();
}

void CustomerBehaviour_Behav7::RecruitWanderCus() {
  const auto street = GameFactoryMgr::CustomerFactory->GetTargetViewCus(EGameView::View_Main);
  if (const auto passerBy = _GetRandElement(Candidates<CustomerBehaviour_OutSideWander>(street))) Lure(passerBy);
  // He boasts whether or not somebody was lured. If that lure filled the car, Leave has already
  // made him unhittable, and the boast is skipped so that it does not replace his parting words.
  if (CheckCanBeHit()) Boast();
}

void CustomerBehaviour_Behav7::Boast() {
  const TextList& lines = Tuning<HallTuning>()->Behav7RecruitChats;
  if (lines.empty()) return;
  m_Customer->bubblesNode()->ShowNormalChatBubble(RandomLine(lines), kBoastSeconds);
  m_Customer->bubblesNode()->SetOnHideCall(WhileAtWork(Bind(this, [this] {
    // The finger invites the first hit, so it returns after a boast while he has all his hit
    // points and stays away once he is hurt.
    if (IsUnhurt()) m_Customer->bubblesNode()->ShowFingerBubble();
  })));
}

void CustomerBehaviour_Behav7::RecruitQueueCus() {
  const auto door = Slot_ViewMain_TravelDoor::Find();
  if (!door) return;
  auto queue =
      Candidates<CustomerBehaviour_EnterTravelBuild>(_Cast<CustomerNode>(door->customerDeal()->GetInUseUser()));
  // Shuffled so that the limit below does not favour those at the front of the queue.
  Tools::RandomSortList(queue);
  int lured = 0;
  for (const auto& victim : queue) {
    Lure(victim);
    // Counted after each lure: with a limit of 2 the loop returns right after the second victim.
    if (++lured >= IntAt(m_Arguments, kMostPerQueueLure)) return;
  }
}

void CustomerBehaviour_Behav7::CountExpulsion() {
  ActionCondDataHelper::totalExclusionBehav7Count.Add(1);
  MEventCentre::Broadcast(MEventType::OnBehav7Exclusion_NoArgs);
}

void CustomerBehaviour_Behav7::WalkOut() {
  // Leave calls this after the timers are gone, so no new lure can start while he walks back to
  // the car.
  m_Customer->ChangeTargetPos(m_CarIns->node()->Position(), Bind(this, &Self::DriveOff));
}

void CustomerBehaviour_Behav7::DriveOff() {
  m_Customer->HideCusBubble();
  GetInTheCar();
  // Mirrors the arrival: a car point at x 4 gives an end at -4 - 5 = -9, as far to the left as the
  // drive began to the right.
  const float endX = -m_Slot_SpawnCharacter->rightCarPoint()->Position().x - kRunUp;
  m_CarIns->DriveTo(endX, Ease::InQuad, Bind(m_Customer, &CustomerNode::Dispose));
}

// Reached from Leave and again from OnExit, so a visitor removed in the middle of his work leaves
// no timers behind.
void CustomerBehaviour_Behav7::DestroyTimers() {
  Base::DestroyTimers();
  TimerMgr::Instance()->Destroy(recruitQueueCusTimerKey());
  TimerMgr::Instance()->Destroy(recruitWanderCusTimerKey());
}

void CustomerBehaviour_Behav7::OnExit() {
  Base::OnExit();
  // The car is an object of its own and has to be removed along with him. It is empty if the visit
  // ended before a car was made.
  if (m_CarIns) m_CarIns->Vanish();
}
