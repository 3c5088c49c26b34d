/*
 * Mirrors the state of the tutorial mission on its button. Enabling and progress events both read
 * HasDone and pass it to SetMissionIfDone, which swaps the two looks, plays the animation and sets
 * whether the button is active at all.
 */
#include "progression/hud/FBtn_TutorialMission.h"

#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "engine/animation/Animator.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/model/TutorialMissionUserData.h"
#include "progression/screens/Pop_TutorialMission.h"
#include "ui/Widgets.h"

REGISTER(FBtn_TutorialMission)

void FBtn_TutorialMission::UpdateActive() { SetActive(GameDataMgr::_TutorialMissionUserData()->HasMission()); }

void FBtn_TutorialMission::SetMissionIfDone(bool done) {
  _ShowIfHasDone->SetActive(done);
  _ShowIfNotDone->SetActive(!done);
  _Animator->Play("GuideButton_active", 0);
  UpdateActive();
}

void FBtn_TutorialMission::OnClickButton() { Pop_TutorialMission::Open(); }

void FBtn_TutorialMission::OnEnabled() {
  Base::OnEnabled();
  MEventCentre::AddListener(this, MEventType::OnTMUpdateROPArgs, Bind(this, &Self::OnProgress));
  // Progress made while the button was disabled was not heard, so the state is read here instead
  // of awaited.
  SetMissionIfDone(GameDataMgr::_TutorialMissionUserData()->HasDone());
}

void FBtn_TutorialMission::OnDisabled() {
  Base::OnDisabled();
  MEventCentre::RemoveListener(this);
}

void FBtn_TutorialMission::OnProgress(const OnTMUpdateROPArgs&) {
  // The event's contents are ignored and the record is asked, so the record has to change before
  // the event goes out.
  SetMissionIfDone(GameDataMgr::_TutorialMissionUserData()->HasDone());
}
