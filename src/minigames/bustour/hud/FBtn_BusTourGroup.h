#pragma once

#include "ui/hud/FuncButton.h"

// Shows while the bus is full and no tour runs.
class FBtn_BusTourGroup : public FuncButton<FBtn_BusTourGroup> {
  COMPONENT(FBtn_BusTourGroup, FuncButton<FBtn_BusTourGroup>, m_Tran_Btn)

 public:
  void OnClickButton() override;
  void OnEnabled() override;

 private:
  Routine CheckCanTourGroup();

  OptionalRef<Node> m_Tran_Btn;
};
