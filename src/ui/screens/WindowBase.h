#pragma once

#include "ui/screens/UIBase.h"

// A full-screen window. Each has a static `Open` that calls `WindowMgr::Instance()->Open<Window_X>(data)`.
class WindowBase : public UIBase {
  COMPONENT(WindowBase, UIBase)

 public:
  std::string templeteName() const override { return "WindowUI"; }
  // Closing destroys the window at the end of the frame.
  void Close() override;
};
