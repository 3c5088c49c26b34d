#pragma once

#include "ui/hud/FuncButton.h"

// Opens the facility list of the view in focus.
class FBtn_ViewEquip : public FuncButton<FBtn_ViewEquip> {
  COMPONENT(FBtn_ViewEquip, FuncButton<FBtn_ViewEquip>)

 public:
  void OnClickButton() override;
};
