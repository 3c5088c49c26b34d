#include "tourguides/hud/FBtn_TourGuide.h"

#include "data/unlocks/SystemUnlockHelper.h"
#include "tourguides/screens/Pop_TGMap.h"
#include "tutorials/GuideManager.h"
#include "ui/Widgets.h"
#include "ui/hud/SystemUnlockSwitchForBtn.h"

REGISTER(FBtn_TourGuide)

bool FBtn_TourGuide::IsUnlock() const { return SystemUnlockHelper::CheckIsUnlock(node(), true); }

void FBtn_TourGuide::ClickInvoke() { Pop_TGMap::Open(); }

void FBtn_TourGuide::OnClickButton() {
  if (!IsUnlock()) return;
  ClickInvoke();
  GuideManager::Instance()->HideHandTipClick();
}

void FBtn_TourGuide::OnEnabled() {
  Base::OnEnabled();
  for (const Ref<Node>& badge : {redDotObj, redDotUpObj}) StartRoutine(HideUntilUnlocked(node(), badge));
}
