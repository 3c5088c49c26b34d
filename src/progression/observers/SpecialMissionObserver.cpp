/*
 * Releases entrusts and QTE missions for the hall and moves expatriate jobs along, checking once a
 * second against server time. An offer is first counted as released, then as waiting once the hall
 * takes it, until it is answered. The due times are kept in the daily record, the counts in this
 * observer. The hall reaches it through the SpecialMissionOffers hooks, which report 0 or do
 * nothing while no observer is registered.
 */
#include "progression/observers/SpecialMissionObserver.h"

#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "data/observers/GameObserverMgr.h"
#include "progression/model/ProgressionTuning.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "progression/model/SpecialMissionOffers.h"

REGISTER_OBSERVER(SpecialMissionObserver, 120)

namespace {

Shared<SpecialMissionDailyUserDataArgs> Missions() {
  return GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>();
}

// The lower bound is applied last, so the result is never negative: with a limit of 3, 5 becomes 3
// and -1 becomes 0.
int WithinLimit(int count, int64_t limit) { return std::max(std::min(count, static_cast<int>(limit)), 0); }

// The hall takes the released offers and counts those that wait through SpecialMissionOffers.
Shared<SpecialMissionObserver> MissionsObserver() { return GameObserverMgr::Instance()->Get<SpecialMissionObserver>(); }
using OfferKind = SpecialMissionOffers::Kind;

int ReleasedOffers(OfferKind kind) {
  const auto missions = MissionsObserver();
  if (!missions) return 0;
  return kind == OfferKind::kEntrust ? missions->haveEntrustCanGen() : missions->haveQTEMissionCanGen();
}
// Moves one offer from released to waiting; the Use call also sets when the next one is due.
void TakeOffer(OfferKind kind) {
  const auto missions = MissionsObserver();
  if (!missions) return;
  if (kind == OfferKind::kEntrust) {
    missions->UseHaveEntrustCanGen(1);
    missions->AddWaiteDealEntrustNum(1);
  } else {
    missions->UseHaveQTEMissionCanGen(1);
    missions->AddWaiteDealQTEMissionNum(1);
  }
}
int WaitingOffers(OfferKind kind) {
  const auto missions = MissionsObserver();
  if (!missions) return 0;
  return kind == OfferKind::kEntrust ? missions->waiteDealEntrustNum() : missions->waiteDealQTEMissionNum();
}
void OfferAnswered(OfferKind kind) {
  const auto missions = MissionsObserver();
  if (!missions) return;
  if (kind == OfferKind::kEntrust)
    missions->SubWaiteDealEntrustNum(1);
  else
    missions->SubWaiteDealQTEMissionNum(1);
}
const bool kOffersHooked =
    (SpecialMissionOffers::released = &ReleasedOffers, SpecialMissionOffers::take = &TakeOffer,
     SpecialMissionOffers::waiting = &WaitingOffers, SpecialMissionOffers::answered = &OfferAnswered, true);

}  // namespace

// Repeated calls leave a running timer alone, and a cleared observer starts none.
void SpecialMissionObserver::TryStartRepeatCheck() {
  if (IsCleared() || TimerMgr::Instance()->IsRunning(m_SpecialMissionTimer)) return;
  TimerMgr::Instance()->AddTimerRepeat(m_SpecialMissionTimer, 1, Bind(this, &SpecialMissionObserver::OnPerSecCheck));
}

void SpecialMissionObserver::Clear() {
  if (TimerMgr::Instance()->IsRunning(m_SpecialMissionTimer)) TimerMgr::Instance()->Destroy(m_SpecialMissionTimer);
}

void SpecialMissionObserver::OnPerSecCheck() {
  const auto missions = Missions();
  const int64_t now = TimeHelper::GetServerTime();

  // Walks a copy, so the loop stays valid if a status change alters the list.
  for (const auto& job : std::vector(missions->excuteExpatriatesL())) {
    if (job->m_Status == EExpatriatesStatus::Excute && job->m_EndTime <= now) {
      missions->ChangeExpatriatesStatus(job, EExpatriatesStatus::CanComplete);
    }
  }
  // No new expatriates are generated while some still wait for an answer.
  if (!missions->GetNowWaiteDealExpatriates() && now >= missions->nextExpatriatesTime()) missions->GenExpatriates();

  // With a limit of 3 and 2 waiting, a due entrust is released, and its time stays past until it
  // is taken. With 3 waiting, the turn is skipped and the next time set, so answering one does not
  // release another at once.
  if (now >= missions->nextEntrustTime() && m_HaveEntrustCanGen == 0) {
    if (m_WaiteDealEntrustNum < Tuning<ProgressionTuning>()->EntrustBubbleLimit) {
      SetHaveEntrustCanGen(1);
    } else {
      missions->SetNextEntrustTime();
    }
  }
  // One QTE mission at a time, released or waiting. The due time is not moved meanwhile, so if it
  // passes while one waits, the first check after the answer releases the next.
  if (now >= missions->nextQTEMissionTime() && m_HaveQTEMissionCanGen == 0 && m_WaiteDealQTEMissionNum == 0) {
    SetHaveQTEMissionCanGen(1);
  }
}

void SpecialMissionObserver::UseHaveEntrustCanGen(int count) {
  // All or nothing: asking for 1 with 0 released changes neither the count nor the due time.
  if (m_HaveEntrustCanGen < count) return;
  SetHaveEntrustCanGen(m_HaveEntrustCanGen - count);
  // The wait for the next entrust is set on taking this one, not on its release.
  Missions()->SetNextEntrustTime();
}

void SpecialMissionObserver::UseHaveQTEMissionCanGen(int count) {
  if (m_HaveQTEMissionCanGen < count) return;
  SetHaveQTEMissionCanGen(m_HaveQTEMissionCanGen - count);
  Missions()->SetNextQTEMissionTime();
}

void SpecialMissionObserver::SetWaiteDealEntrustNum(int count) {
  m_WaiteDealEntrustNum = WithinLimit(count, Tuning<ProgressionTuning>()->EntrustBubbleLimit);
}

void SpecialMissionObserver::SetWaiteDealQTEMissionNum(int count) {
  m_WaiteDealQTEMissionNum = WithinLimit(count, Tuning<ProgressionTuning>()->QTEMissionBubbleLimit);
}
