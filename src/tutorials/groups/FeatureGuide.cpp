/*
 * Carries a tutorial from being enabled to its script: WaitToCheck waits for the game, CheckGate
 * looks at the unlock, WaitToStart waits for a screen without popups and asks the manager to
 * start. Trigger events enter the same path at ScheduleGateCheck.
 */
#include "tutorials/groups/FeatureGuide.h"

#include "core/NamedRoutines.h"
#include "tutorials/GuideManager.h"
#include "ui/GameRun.h"

REGISTER(FeatureGuide)

void FeatureGuide::OnEnabled() {
  Base::OnEnabled();
  ListenForTrigger();
  StartRoutine("WaitToCheck", WaitToCheck());
}

void FeatureGuide::OnDisabled() {
  Base::OnDisabled();
  MEventCentre::RemoveListener(this);
}

Routine FeatureGuide::WaitToCheck() {
  co_await WaitUntil([this] { return GameRun::IsGameInied && IsReady(); });
  ScheduleGateCheck();
}

// The unlock may hang on the same event, so the check waits until the broadcast is over.
void FeatureGuide::ScheduleGateCheck() {
  // An event that comes before the game is initialised is dropped, because WaitToCheck makes that
  // check later anyway.
  if (GameRun::IsGameInied) StartRoutine(CallNextFrame(Bind(this, &FeatureGuide::CheckGate)));
}

void FeatureGuide::CheckGate() {
  if (IsComplete()) return OnDisabled();
  if (IsGateOpen()) StartRoutine("WaitToStart", WaitToStart());
}

Routine FeatureGuide::WaitToStart() {
  co_await WaitUntil([this] { return IsReady() && PopMgr::Instance()->GetNowActivePopAmount() == 0; });
  GuideManager::Instance()->StartGuide(_GuideGroupType());
}

Routine FeatureGuide::OnStartGuide_Loop() {
  co_await IStart();
  SetNext();
}
