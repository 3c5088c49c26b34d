/*
 * Hides, recycles and clears a layer's screens, telling OnScreenGone when one was hidden or
 * recycled.
 */
#include "ui/screens/ScreenMgr.h"

void ScreenMgr::Clear() {
  isInit = false;
  m_Screens.DestroyAll();
}

void ScreenMgr::Close(const std::string& name) {
  const Ref<UIBase> screen = m_Screens.Hide(name);
  if (!screen) return;
  LiveScreens::Announce(screen, false);
  OnScreenGone();
}

void ScreenMgr::Recycle(const std::string& name) {
  if (m_Screens.Recycle(name)) OnScreenGone();
}

// The name is a copy because callers pass the uiName of the very screen that goes away here.
void ScreenMgr::CloseAndRecycle(std::string name) {
  Close(name);
  Recycle(name);
}
