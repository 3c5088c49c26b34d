#include "hud/Window_Hall.h"

#include "ui/screens/WindowMgr.h"

REGISTER(Window_Hall)

Ref<Window_Hall> Window_Hall::Open() { return WindowMgr::Instance()->Open<Window_Hall>({}, false); }
