#pragma once

#include "ui/hud/FuncButton.h"

// Opens the store, and keeps the red dots of its ad ladder in step with the day.
class FBtn_Shop : public FuncButton<FBtn_Shop> {
  COMPONENT(FBtn_Shop, FuncButton<FBtn_Shop>, redDotObj)

 public:
  // Does nothing while no window shows the button.
  static void ClickInvoke();
  void ClickOpen() { OnClickButton(); }
  void ZeroTimeCheck();

  void OnClickButton() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<Node> redDotObj;
};
