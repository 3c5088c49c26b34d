/*
 * Opens the street window through a HudScreens hook and lends the HUD buttons this window's tap
 * lock.
 */
#include "hud/Window_Main.h"

#include "ui/hud/FuncButton.h"
#include "ui/hud/HudScreens.h"
#include "ui/screens/WindowMgr.h"

REGISTER(Window_Main)

namespace {

bool IsGuideTouchClosed() { return Window_Main::IsGuideTouchClose; }
// The buttons get a function rather than a copy of the flag, so each call reads its current value.
const bool kButtonsHooked = (BaseFuncButton::isGuideTouchClosed = &IsGuideTouchClosed, true);
const bool kStreetWindowHooked = (
    HudScreens::openStreetWindow = [] { Window_Main::Open(); }, true);

}  // namespace

Ref<Window_Main> Window_Main::Open() { return WindowMgr::Instance()->Open<Window_Main>({}, false); }
