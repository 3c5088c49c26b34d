/*
 * Watches today's missions with one binding each, and rebuilds the whole set when the daily
 * missions are reset. Init clears the old bindings first, so replaced missions stop counting and
 * no binding is left over from the set before.
 */
#include "progression/observers/DMObserver.h"

#include "core/Log.h"
#include "core/MEventCentre.h"
#include "data/daily/DailyUserData.h"
#include "data/observers/GameObserverMgr.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/observers/ProgressBindings.h"

REGISTER_OBSERVER(DMObserver, 10)

DMObserver::DMObserver() {
  MEventCentre::AddListener(MEventType::OnDailyMissionResetArgs, Bind(this, &DMObserver::OnDailyReset));
  Init();
}

void DMObserver::Init() {
  Log::i("初始化任务监听");
  Clear();
  for (const auto& mission : GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>()->GetMissions()) {
    _ActiveDMObsever.emplace_back(MakeShared<DMObseverSimple>(mission->ID))->Init();
  }
}

void DMObserver::Clear() {
  for (const auto& binding : std::exchange(_ActiveDMObsever, {})) binding->DisInit();
}

void DMObserver::OnDailyReset(const OnDailyMissionResetArgs& reset) {
  // Compared by address: a reset of any other data object leaves the bindings alone.
  if (reset.data == GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>().get()) Init();
}
