/*
 * Looks through the running tours every checkIntv seconds and completes those that are over; the
 * constructor starts the timer and Clear removes it by the same key.
 */
#include "tourguides/observers/TGObserver.h"

#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/GameDataMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"

REGISTER_OBSERVER(TGObserver, 150)

TGObserver::TGObserver() {
  TimerMgr::Instance()->AddTimerRepeat(timerKey, checkIntv, Bind(this, &TGObserver::PerSecCheck));
}

void TGObserver::Clear() { TimerMgr::Instance()->Destroy(timerKey); }

void TGObserver::CheckHaveTGroupEnd() {
  if (IsCleared()) return;
  const auto onTour = GameDataMgr::_TGroupDispatchUserData()->GetTargetStatusData({ETGroupStatus::OnTour});
  if (onTour.empty()) return;
  const int64_t now = TimeHelper::GetServerTime();
  for (const auto& mission : onTour) {
    // Equality counts as over, so a tour whose end was just set to the present second completes in
    // this call.
    if (mission->endTime() <= now) mission->CompleteTGroupMission();
  }
}
