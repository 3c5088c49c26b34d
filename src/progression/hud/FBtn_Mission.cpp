/*
 * Opens the missions only when the unlock check on its node passes, and starts the
 * HideUntilUnlocked routine for the node and red dot on enabling.
 */
#include "progression/hud/FBtn_Mission.h"

#include "data/unlocks/SystemUnlockHelper.h"
#include "progression/screens/Pop_Mission.h"
#include "ui/Widgets.h"
#include "ui/hud/SystemUnlockSwitchForBtn.h"

REGISTER(FBtn_Mission)

void FBtn_Mission::OnClickButton() {
  if (SystemUnlockHelper::CheckIsUnlock(node(), true)) Pop_Mission::Open(Pop_MissionOpenArgs{});
}

void FBtn_Mission::OnEnabled() {
  Base::OnEnabled();
  StartRoutine("ICheck", HideUntilUnlocked(node(), redDotObj));
}
