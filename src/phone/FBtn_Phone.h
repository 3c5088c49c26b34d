#pragma once

#include "ui/hud/FuncButton.h"

// Opens the phone; the first time, on its page of tips.
class FBtn_Phone : public FuncButton<FBtn_Phone> {
  COMPONENT(FBtn_Phone, FuncButton<FBtn_Phone>, m_Tran_Tips)

 public:
  void OnEnabled() override;
  void OnClickButton() override { StartRoutine("OpenPhone", OpenPhone()); }
  void RefreshUI();

 private:
  Routine OpenPhone();

  Ref<Node> m_Tran_Tips;
};
