/*
 * Opens the staff list where it was last closed, but only once the system is unlocked.
 */
#include "hall/hud/FBtn_Ass.h"

#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/screens/Pop_AssMgrList.h"
#include "tutorials/model/Tutorials.h"
#include "ui/Widgets.h"
#include "ui/hud/SystemUnlockSwitchForBtn.h"

REGISTER(FBtn_Ass)

bool FBtn_Ass::IsUnlock() const { return SystemUnlockHelper::CheckIsUnlock(node(), true); }

void FBtn_Ass::OnClickButton() {
  if (!IsUnlock()) return;
  Pop_AssMgrList::Open()->ScrollToLastClosedPos();
  Tutorials::HideHandTipClick();
}

void FBtn_Ass::OnEnabled() {
  Base::OnEnabled();
  // HideUntilUnlocked runs separately for both badges and is started again at each enabling.
  for (const Ref<Node>& badge : {redDotObj, redDotUpObj}) StartRoutine(HideUntilUnlocked(node(), badge));
}
