/*
 * Runs a visitor who, after an ad, films in the street and brings customers to the travel door.
 * StartWork sets off two loops side by side: WorkBehav and Film lead to each other, and a
 * repeating timer calls RecruitCus. A recruiting pass wins passers-by while the street has the
 * focus and spawns new customers otherwise. Both kinds go through CountRecruit, which ends the
 * work at the quota or once the queue is full.
 */
#include "hall/crowd/special/CustomerBehaviour_Behav5.h"

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/ExtendMethods.h"
#include "core/TimerMgr.h"
#include "data/GameSettings.h"
#include "hall/crowd/customers/CustomerBehaviour_OutSideWander.h"
#include "hall/model/HallTuning.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "platform/analytics/MStatisticsEnum.h"
#include "store/model/StoreDialogs.h"
#include "ui/scene/ScenesNavigation.h"

REGISTER(CustomerBehaviour_Behav5)

namespace {

constexpr float kPauseBeforeFilming = 0.1f;
constexpr float kStrollSpread = 0.3f;

bool IsQueueFull() { return Slot_ViewMain_TravelDoor::Find()->customerDeal()->CheckQueueUserIsMax(); }

}  // namespace

void CustomerBehaviour_Behav5::OpenOffer() {
  if (!RequireStreet()) return;
  if (!Slot_ViewMain_TravelDoor::Find()) return Leave();
  if (IsQueueFull()) {
    Leave();
    return SayQueueIsFull();
  }
  const Pitch pitch{"Pop_AdTiktok_1001", "Pop_AdTiktok_1002", "Pop_AdTiktok_1003", "Illu_Spcus_Influencer"};
  OpenAdPopup(pitch, EnumName(EADReson::网红广告招揽顾客), WhileAtWork(Bind(this, &Self::StartWork)))
      .SetTipOutline(MString::Format(_ToLanguage("Pop_AdTiktok_1004_F1"), m_Arguments.at(kQuota)))
      .RefreshUI();
}

void CustomerBehaviour_Behav5::OnOfferClosed() {
  // With m_SpcuIsSucc set she stays to work, and StopWork calls Leave later. The visit counts
  // either way.
  if (!m_SpcuIsSucc) Leave();
  CountVisit();
}

void CustomerBehaviour_Behav5::StartWork() {
  m_AreadyRecruitCount = 0;
  WorkBehav();
  TimerMgr::Instance()->AddTimerRepeat(recruitTimerKey(), FloatAt(m_Arguments, kPassSeconds),
                                       WhileAtWork(Bind(this, &Self::RecruitCus)));
  // Makes the first pass without waiting for the timer. It has to follow AddTimerRepeat: this pass
  // may already end the work, and StopWork must find the timer to destroy it.
  RecruitCus();
}

void CustomerBehaviour_Behav5::WorkBehav() {
  const auto street = RequireStreet();
  if (!street) return;
  // Two separate coin tosses, one for the point and one for the side of it, give four possible
  // spots.
  Vector3 spot = (Random::Value() < 0.5f ? street->storyPoint() : street->tiktokPoint())->Position();
  spot.y += Random::Value() < 0.5f ? kStrollSpread : -kStrollSpread;
  m_Customer->PlayAnim(kIdle);
  m_Customer->ChangeTargetPos(spot, Bind(this, [this] {
                                TimerMgr::Instance()->AddTimer(filmTimerKey(), kPauseBeforeFilming,
                                                               WhileAtWork(Bind(this, &Self::Film)));
                              }));
}

void CustomerBehaviour_Behav5::Film() { m_Customer->PlayAnim(kWork, WhileAtWork(Bind(this, &Self::WorkBehav))); }

void CustomerBehaviour_Behav5::RecruitCus() {
  if (!Slot_ViewMain_SpawnCharacter::Find() || !Slot_ViewMain_TravelDoor::Find()) return m_Customer->Dispose();
  // Asked before recruiting as well, because others may have filled the queue since the last pass.
  if (StopIfQueueIsFull()) return;
  ScenesNavigation::IsFocused(EGameView::View_Main) ? RecruitPassersBy() : SendNewCustomers();
}

void CustomerBehaviour_Behav5::SendNewCustomers() {
  for (int sent = 0; sent < IntAt(m_Arguments, kMostPerPass); ++sent) {
    Slot_ViewMain_SpawnCharacter::Find()->SpawnEntryTravelBuildCus();
    // True means that StopWork has already run, so the pass must not send anyone else.
    if (CountRecruit()) return;
  }
}

void CustomerBehaviour_Behav5::RecruitPassersBy() {
  int recruited = 0;
  for (const auto& passerBy : GameFactoryMgr::CustomerFactory->GetTargetViewCus(EGameView::View_Main)) {
    const auto stroll = passerBy->GetBehaviour<CustomerBehaviour_OutSideWander>();
    // Passes over anyone who is not strolling now, can no longer be offered a leaflet, or is more
    // than 2 units away.
    if (!stroll->isActive || !stroll->isCanSolicit() || DistanceTo(passerBy) > m_RecruitRadius) continue;
    passerBy->customerArgs->ChangeSource(ECusSource::Tiktok);
    stroll->ForceRecruit();
    // CountRecruit comes first, so the recruit who reaches the limit of the pass still counts
    // towards the quota. With a limit of 3, the third ends this pass but not the work.
    if (CountRecruit() || ++recruited >= IntAt(m_Arguments, kMostPerPass)) return;
  }
}

bool CustomerBehaviour_Behav5::CountRecruit() {
  // With a quota of 5, the first four recruits only lead to a look at the queue; the fifth stops
  // the work without the line about a full queue.
  if (++m_AreadyRecruitCount < IntAt(m_Arguments, kQuota)) return StopIfQueueIsFull();
  StopWork();
  return true;
}

bool CustomerBehaviour_Behav5::StopIfQueueIsFull() {
  if (!IsQueueFull()) return false;
  SayQueueIsFull();
  StopWork();
  return true;
}

void CustomerBehaviour_Behav5::SayQueueIsFull() {
  m_Customer->bubblesNode()->ShowNormalChatBubble(RandomLine(Tuning<HallTuning>()->Fullqueue));
}

void CustomerBehaviour_Behav5::StopWork() {
  DestroyTimers();
  m_Customer->PlayAnim(kIdle);
  Leave();
}

void CustomerBehaviour_Behav5::DestroyTimers() {
  TimerMgr::Instance()->Destroy(filmTimerKey());
  TimerMgr::Instance()->Destroy(recruitTimerKey());
}

void CustomerBehaviour_Behav5::OnExit() {
  Base::OnExit();
  // Covers the ways out that do not pass through StopWork.
  DestroyTimers();
}
