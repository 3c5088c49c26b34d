#pragma once

#include "engine/tween/Tween.h"
#include "ui/hud/FuncButton.h"

// The tour groups waiting for a guide.
class FBtn_TGDispatch : public FuncButton<FBtn_TGDispatch> {
  COMPONENT(FBtn_TGDispatch, FuncButton<FBtn_TGDispatch>)

 public:
  bool IsUnlock();
  void OnClickButton() override;
  void OnDisabled() override;

 private:
  std::vector<Tween> m_TweenerL;
};
