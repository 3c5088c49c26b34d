#pragma once

#include "ui/hud/FuncButton.h"

// Opens the collection of tour guides.
class FBtn_TourGuide : public FuncButton<FBtn_TourGuide> {
  COMPONENT(FBtn_TourGuide, FuncButton<FBtn_TourGuide>, redDotObj, redDotUpObj)

 public:
  // Says what is missing when it is not.
  bool IsUnlock() const;
  static void ClickInvoke();

  void OnClickButton() override;
  void OnEnabled() override;

 private:
  Ref<Node> redDotObj, redDotUpObj;
};
