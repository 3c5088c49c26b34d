/*
 * Moves the player along the tutorial missions and holds the progress towards the current one.
 * SetMission, PrevMission and NextMission all go through MoveTo, which resets the progress,
 * mirrors both values into the preferences and announces the new mission with its target.
 */
#include "progression/model/TutorialMissionUserData.h"

#include "core/MEventCentre.h"
#include "data/save/KeyValueTools.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/model/TutorialMissionCfgs.h"

REGISTER_RECORD(TutorialMissionUserData, 110)

void TutorialMissionUserData::SetCurrentMissionOrder(int order) {
  CurrentMissionOrder = order;
  KeyValueTools::SetInt("TutorialMCurrentMissionOrder", order);
}

void TutorialMissionUserData::SetActionProgress(int64_t progress) {
  ActionProgress = progress;
  KeyValueTools::SetLong("TutorialMActionProgress", progress);
}

void TutorialMissionUserData::SetMission(int order) {
  if (order >= 1) MoveTo(order);
}

void TutorialMissionUserData::PrevMission() {
  if (CurrentMissionOrder > 1) MoveTo(CurrentMissionOrder - 1);
}

bool TutorialMissionUserData::NextMission() { return MoveTo(CurrentMissionOrder + 1); }

bool TutorialMissionUserData::MoveTo(int order) {
  SetCurrentMissionOrder(order);
  SetActionProgress(0);
  const auto mission = GameDataMgr::TutorialMissionCfgs()->GetMissionByOrder(order);
  // Past the last row the new order stands, but nothing is broadcast or saved here.
  if (!mission) return false;
  MEventCentre::Broadcast(MEventType::OnTMUpdateROPArgs, OnTMUpdateROPArgs{mission->ID, 0, mission->GetTarget()});
  SaveData();
  return true;
}

void TutorialMissionUserData::AfterLoaded() {
  // One past the last row is a valid place, meaning that the sequence is over: with 10 rows, a
  // loaded 15 becomes 11 and a 0 becomes 1.
  const int pastTheLast = static_cast<int>(GameDataMgr::TutorialMissionCfgs()->datas.size()) + 1;
  CurrentMissionOrder = std::clamp(CurrentMissionOrder, 1, pastTheLast);
  ActionProgress = std::max<int64_t>(ActionProgress, 0);
}

bool TutorialMissionUserData::HasMission() const {
  return GameDataMgr::TutorialMissionCfgs()->GetMissionByOrder(CurrentMissionOrder) != nullptr;
}

// False once the sequence is over, as there is no goal left to reach.
bool TutorialMissionUserData::HasDone() const {
  const auto mission = GameDataMgr::TutorialMissionCfgs()->GetMissionByOrder(CurrentMissionOrder);
  return mission && ActionProgress >= mission->GetTarget();
}
