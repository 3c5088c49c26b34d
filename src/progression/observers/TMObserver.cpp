/*
 * Holds one binding for the current tutorial mission, and pays a finished one before moving on.
 * ObserveMission swaps the binding when CurrentMissionOrder leads to another mission. ClaimAwards
 * pays, advances the order with NextMission, lets the observer follow, and then saves the record.
 */
#include "progression/observers/TMObserver.h"

#include "core/DelayCallAction.h"
#include "core/Log.h"
#include "data/goods/AwardHelper.h"
#include "data/goods/AwardTip.h"
#include "data/observers/GameObserverMgr.h"
#include "platform/analytics/MStatistics.h"
#include "progression/hud/FBtn_TutorialMission.h"
#include "progression/observers/ProgressBindings.h"

REGISTER_OBSERVER(TMObserver, 110)

namespace {

Shared<TutorialMissionCfgsItem> CurrentMission() {
  return GameDataMgr::TutorialMissionCfgs()->GetMissionByOrder(
      GameDataMgr::_TutorialMissionUserData()->CurrentMissionOrder);
}

}  // namespace

void TMObserver::ObserveCurrentMission() { ObserveMission(CurrentMission()); }

void TMObserver::ObserveMission(const Shared<TutorialMissionCfgsItem>& mission) {
  // Asking again for the mission already observed leaves its binding running. A null mission also
  // changes nothing, so the old binding stays.
  if (!mission || IsCleared() || (_CurrentObserve && _CurrentObserve->_ObserveID() == mission->ID)) return;
  // The old binding is released before the new one starts, so the two never listen side by side.
  Clear();
  _CurrentObserve = MakeShared<BaseTMObserver>(mission->ID);
  _CurrentObserve->Init();
  Log::i("新增注册任务" + mission->ID);
}

EActionConditionType TMObserver::GetActionType() const {
  std::string error = "引导任务配置 Convert ActionConditionType fail";
  if (_CurrentObserve) {
    const std::string kind = _CurrentObserve->GetConfig()->ActionType;
    if (const auto type = ParseEnum<EActionConditionType>(kind)) return *type;
    error += ", Value=" + kind;
  }
  Log::e(error + " ");
  return EActionConditionType::Nil;
}

void TMObserver::Clear() {
  if (const auto binding = std::exchange(_CurrentObserve, nullptr)) binding->DisInit();
}

GetTutorialMissionAwards::GetTutorialMissionAwards(const std::string& missionId)
    : missionCfg(GameDataMgr::TutorialMissionCfgs()->GetConfig(missionId)) {}

bool GetTutorialMissionAwards::ClaimAwards() const {
  const auto record = GameDataMgr::_TutorialMissionUserData();
  // Rows are compared by pointer, which relies on both lookups returning the same row object. Once
  // NextMission has moved the order on, a repeated claim for the old mission fails here.
  if (!missionCfg || missionCfg != CurrentMission() || !record->HasDone()) return false;

  AwardHelper::GetAwards(missionCfg->Awards);
  MStatistics::OnCompleteTask_Guide(missionCfg->ID);
  const auto observer = GameObserverMgr::Instance()->Get<TMObserver>();
  if (record->NextMission()) observer->ObserveCurrentMission();
  if (const auto button = FBtn_TutorialMission::Instance()) button->UpdateActive();
  record->SaveData();

  // A frame later, so that it lies above the mission popup, which opens again for the next mission.
  DelayCallAction::Instance()->DelayAction(0, Bind(observer, [awards = missionCfg->Awards] { ShowAwardTip(awards); }));
  return true;
}
