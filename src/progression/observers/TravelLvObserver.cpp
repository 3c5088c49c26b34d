/*
 * Raises the agency level when score events arrive, and announces it at once or through a
 * repeating timer. CheckTravelLv stores the new level straight away and lets only the popup wait,
 * so the level does not depend on what is on screen. The running timer is itself the mark that an
 * announcement is pending.
 */
#include "progression/observers/TravelLvObserver.h"

#include "core/MEventCentre.h"
#include "core/TimerMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "progression/screens/Pop_TravelLvUpLv.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tourguides/model/TourGuideService.h"
#include "tutorials/model/Tutorials.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapEvents.h"

REGISTER_OBSERVER(TravelLvObserver, 160)

namespace {

constexpr char kRetryTimer[] = "TravelLvUpLv";
constexpr float kRetrySeconds = 0.1f;

// Popups with news of their own, which the level-up must not cover.
constexpr const char* kAnnouncements[] = {"Pop_ExploreGameFindSpot", "Pop_ExploreGameFindService", "Pop_NewTGInfo",
                                          "Pop_AwardGetTip"};

bool IsPlayerBusy() {
  for (const char* popup : kAnnouncements) {
    if (PopMgr::Instance()->Find(popup)) return true;
  }
  if (TourGuideService::IsHiring()) return true;
  return Tutorials::IsGuiding();
}

void StopRetrying() {
  if (TimerMgr::Instance()->IsRunning(kRetryTimer)) TimerMgr::Instance()->Destroy(kRetryTimer);
}

}  // namespace

void TravelLvObserver::ListenToScores(Object* owner, const Action<>& action) {
  // The wrapper drops the event's argument, so one action serves both argument types.
  const auto listener = Bind(owner, [action](const auto&) { action(); });
  MEventCentre::AddListener<OnMainTAScoreChangedArgs>(owner, MEventType::OnMainTAScoreChangedArgs, listener);
  for (const EventOf<OnCommonStringArgs>& event :
       {MEventType::OnTGRecruitArgs, MEventType::OnTGLvChangeArgs, MEventType::OnSpotServiceLvChangedArgs,
        MEventType::OnRouteLvChangedArgs, MEventType::OnTAStoreStatusChanged_Args}) {
    MEventCentre::AddListener<OnCommonStringArgs>(owner, event, listener);
  }
}

TravelLvObserver::TravelLvObserver() {
  ListenToScores(this, Bind(this, &TravelLvObserver::CheckTravelLv));
  // Lost levels come back before the check, which would otherwise announce the first of them as a
  // new level.
  RestoreLostLevel();
  CheckTravelLv();
}

Shared<TravelAgencyLvCfgsItem> TravelLvObserver::ReachedNextLevel() {
  const int64_t mainScore = GameDataMgr::_AffectUserData()->mainTAScore();
  const int64_t guideScore = GameDataMgr::_TGUserData()->GetTotalTGScore();
  const int64_t spotScore = GameDataMgr::_RouteUserData()->GetCurTotalSpotScoreValue();
  // At the highest level there is no next row, and the result is null. Otherwise all three scores
  // must reach their thresholds, and an equal score is enough.
  const auto next = GameDataMgr::TravelAgencyLvCfgs()->GetCfgByLevel(GameDataMgr::_TALvUserData()->lv() + 1);
  if (!next || mainScore < next->MainTAScore || guideScore < next->TGScore || spotScore < next->SpotScore)
    return nullptr;
  return next;
}

void TravelLvObserver::RestoreLostLevel() {
  // Each pass looks one level above the current one: from level 1, with scores that suffice for
  // level 4, it restores 2, 3 and 4, then stops at 5.
  const auto record = GameDataMgr::_TALvUserData();
  if (!record->TakeLostLevel()) return;
  // The agency stood at the level its scores reach already, so nothing is announced.
  while (const auto next = ReachedNextLevel()) record->RestoreLv(next->Lv);
}

void TravelLvObserver::CheckTravelLv() {
  const auto next = ReachedNextLevel();
  if (!next) return;

  GameDataMgr::_TALvUserData()->SetLv(next->Lv);
  // A running timer already stands for a popup to come, so two levels gained while the player is
  // busy share one announcement. The timer starts only when the direct attempt fails.
  if (TimerMgr::Instance()->IsRunning(kRetryTimer) || TryAnnounce()) return;
  TimerMgr::Instance()->AddTimerRepeat(kRetryTimer, kRetrySeconds, Bind(this, [this] { TryAnnounce(); }));
}

void TravelLvObserver::Clear() {
  MEventCentre::RemoveListener(this);
  // A timer left running could still open the popup after the observer is cleared.
  StopRetrying();
}

bool TravelLvObserver::TryAnnounce() {
  if (IsPlayerBusy()) return false;
  Pop_TravelLvUpLv::Open();
  // Ends the retries after a success. On the direct attempt no timer runs, and this does nothing.
  StopRetrying();
  return true;
}
