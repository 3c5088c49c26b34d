#pragma once

#include "ui/screens/WindowBase.h"

// The street's HUD. Its buttons run themselves.
class Window_Main : public WindowBase {
  COMPONENT(Window_Main, WindowBase)

 public:
  static Ref<Window_Main> Open();

  // While the first tutorial teaches handing out leaflets, the HUD buttons of every window refuse taps.
  static void CloseAllBtnTouch() { IsGuideTouchClose = true; }
  static void OpenAllBtnTouch() { IsGuideTouchClose = false; }

  static inline bool IsGuideTouchClose = false;
};
