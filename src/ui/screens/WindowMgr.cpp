/*
 * Opens windows under m_WindowContent, unless the caller gives another parent, and closes them by
 * name. An open that yields no window returns before anything is shown or announced; a window's
 * own Close ends in CloseAndRecycle, as CloseAll does.
 */
#include "ui/screens/WindowMgr.h"

#include "ui/UIMgr.h"

REGISTER(WindowBase)
REGISTER(WindowMgr)

void WindowBase::Close() { WindowMgr::Instance()->CloseAndRecycle(uiName); }

WindowMgr::WindowMgr() : ScreenMgr(WindowBase::StaticClass(), "窗口") {}

Ref<UIBase> WindowMgr::OpenByName(const std::string& name, const OpenData& data, bool, const std::string& abName,
                                  const Ref<Node>& content) {
  const Ref<Node> parent = content ? content : UIMgr::Instance()->m_WindowContent;
  const Ref<UIBase> window = m_Screens.FindOrCreate(name, abName, parent, data);
  if (!window) return nullptr;
  LiveScreens::Show(window, data);
  LiveScreens::Announce(window, true);
  return window;
}

void WindowMgr::CloseAll() {
  for (const Ref<UIBase>& window : m_Screens.All()) {
    if (window) CloseAndRecycle(window->uiName);
  }
}
