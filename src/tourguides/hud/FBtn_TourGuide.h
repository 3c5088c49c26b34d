/*
 * Declares a button whose opening step is static, so that a jump can run it without holding an
 * instance.
 */
#pragma once

#include "ui/hud/FuncButton.h"

// The tour-guide collection.
class FBtn_TourGuide : public FuncButton<FBtn_TourGuide> {
  COMPONENT(FBtn_TourGuide, FuncButton<FBtn_TourGuide>, redDotObj, redDotUpObj)

 public:
  bool IsUnlock();
  static void ClickInvoke();
  void OnClickButton() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Routine ICheck();

  OptionalRef<Node> redDotObj, redDotUpObj;
};
