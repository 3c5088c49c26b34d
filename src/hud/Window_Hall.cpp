/*
 * Opens the hall window and hooks that into HudScreens during static initialisation, so callers
 * there need not know Window_Hall.
 */
#include "hud/Window_Hall.h"

#include "ui/hud/HudScreens.h"
#include "ui/screens/WindowMgr.h"

REGISTER(Window_Hall)

namespace {

const bool kHallWindowHooked = (
    HudScreens::openHallWindow = [] { Window_Hall::Open(); }, true);

}  // namespace

Ref<Window_Hall> Window_Hall::Open() { return WindowMgr::Instance()->Open<Window_Hall>({}, false); }
