#pragma once

#include "ui/hud/FuncButton.h"

// Opens the staff list.
class FBtn_Ass : public FuncButton<FBtn_Ass> {
  COMPONENT(FBtn_Ass, FuncButton<FBtn_Ass>, redDotObj, redDotUpObj)
  METHODS(ClickInvoke)

 public:
  // Says what is missing when it is not.
  bool IsUnlock() const;
  void ClickInvoke() { OnClickButton(); }

  void OnClickButton() override;
  void OnEnabled() override;

 private:
  Ref<Node> redDotObj, redDotUpObj;
};
