/*
 * Registers the main window and opens it through WindowMgr with empty data.
 */
#include "app/hud/Window_Main.h"

#include "ui/screens/WindowMgr.h"

REGISTER(Window_Main)

Ref<Window_Main> Window_Main::Open() { return WindowMgr::Instance()->Open<Window_Main>({}, false); }
