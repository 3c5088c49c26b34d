/*
 * Opens the tour group list on a click if the unlock check passes, and kills the tweens it holds
 * when the button is disabled.
 */
#include "tourguides/hud/FBtn_TGDispatch.h"

#include "data/unlocks/SystemUnlockHelper.h"
#include "tourguides/screens/Pop_TGroupList.h"
#include "ui/Widgets.h"

REGISTER(FBtn_TGDispatch)

bool FBtn_TGDispatch::IsUnlock() { return SystemUnlockHelper::CheckIsUnlock(node(), true); }

void FBtn_TGDispatch::OnClickButton() {
  if (IsUnlock()) Pop_TGroupList::Open();
}

void FBtn_TGDispatch::OnDisabled() {
  Base::OnDisabled();
  for (const Tween& tween : m_TweenerL) tween.Kill();
  m_TweenerL.clear();
}
