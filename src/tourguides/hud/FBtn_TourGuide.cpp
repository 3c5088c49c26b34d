/*
 * Opens the guide map on a click if the unlock check passes, and runs a named routine over the red
 * dots while the button is enabled. ClickInvoke itself makes no check.
 */
#include "tourguides/hud/FBtn_TourGuide.h"

#include "data/unlocks/SystemUnlockHelper.h"
#include "tourguides/screens/Pop_TGMap.h"
#include "ui/Widgets.h"
#include "ui/hud/SystemUnlockSwitchForBtn.h"

REGISTER(FBtn_TourGuide)

bool FBtn_TourGuide::IsUnlock() { return SystemUnlockHelper::CheckIsUnlock(node(), true); }
void FBtn_TourGuide::ClickInvoke() { Pop_TGMap::Open(); }

void FBtn_TourGuide::OnClickButton() {
  if (IsUnlock()) ClickInvoke();
}

void FBtn_TourGuide::OnEnabled() {
  Base::OnEnabled();
  StartRoutine("ICheck", LightWhenUnlocked(node(), redDotObj, redDotUpObj));
}

void FBtn_TourGuide::OnDisabled() {
  Base::OnDisabled();
  StopRoutine("ICheck");
}
