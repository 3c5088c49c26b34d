/*
 * Opens Pop_AssMgrList from a button once its feature is unlocked. While the button is enabled and
 * still locked, a routine checks the unlock every second and keeps both dot objects hidden.
 */
#include "app/hud/FBtn_Ass.h"

#include "core/NotBuilt.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/screens/Pop_AssMgrList.h"
#include "ui/Widgets.h"

REGISTER(FBtn_Ass)

bool FBtn_Ass::IsUnlock() const { return SystemUnlockHelper::CheckIsUnlock(node(), true); }

void FBtn_Ass::OnClickButton() {
  if (!IsUnlock()) return;
  Pop_AssMgrList::Open()->ScrollToLastClosedPos();
  NotBuilt("GuideManager.HideHandTipClick");
}

void FBtn_Ass::OnEnabled() {
  Base::OnEnabled();
  StartRoutine("ICheck", ICheck());
}

void FBtn_Ass::OnDisabled() {
  Base::OnDisabled();
  StopRoutine("ICheck");
}

Routine FBtn_Ass::ICheck() {
  while (true) {
    const bool isUnlocked = SystemUnlockHelper::CheckIsUnlock(node());
    redDotObj->SetActive(isUnlocked);
    redDotUpObj->SetActive(isUnlocked);
    // The dots stay active from here on, so polling ends until the button is enabled again.
    if (isUnlocked) co_return;
    co_await WaitSeconds(1);
  }
}
