#pragma once

#include "ui/hud/FuncButton.h"

// The map's way into the tourney: the schedule while the next round waits, else the sign-up list.
class FBtn_Tourney : public FuncButton<FBtn_Tourney> {
  COMPONENT(FBtn_Tourney, FuncButton<FBtn_Tourney>)
  METHODS(ClickInvoke)

 public:
  void ClickInvoke() { OnClickButton(); }
  void OnClickButton() override;
};
