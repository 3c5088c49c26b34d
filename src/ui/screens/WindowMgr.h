#pragma once

#include "ui/screens/ScreenMgr.h"
#include "ui/screens/WindowBase.h"

// Opens and closes windows. They have no mask and no opening animation, and stay in the order they were made.
class WindowMgr : public MonoSingleton<WindowMgr>, public ScreenMgr {
  COMPONENT(WindowMgr, MonoSingleton<WindowMgr>)

 public:
  WindowMgr();
  // The windows' own Close is not called.
  void CloseAll();

 private:
  Ref<UIBase> OpenByName(const std::string& name, const OpenData& data, bool isPlayInAnim, const std::string& abName,
                         const Ref<Node>& content) override;
};
