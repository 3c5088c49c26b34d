#pragma once

#include "ui/hud/FuncButton.h"

// Opens the missions on their daily tab.
class FBtn_Mission : public FuncButton<FBtn_Mission> {
  COMPONENT(FBtn_Mission, FuncButton<FBtn_Mission>, redDotObj)

 public:
  void OnClickButton() override;
  void OnEnabled() override;

 private:
  Ref<Node> redDotObj;
};
