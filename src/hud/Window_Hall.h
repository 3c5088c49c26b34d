#pragma once

#include "ui/screens/WindowBase.h"

// The hall's HUD. Its buttons run themselves.
class Window_Hall : public WindowBase {
  COMPONENT(Window_Hall, WindowBase)

 public:
  static Ref<Window_Hall> Open();
};
