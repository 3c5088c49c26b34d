#pragma once

#include "data/observers/BaseObserver.h"

// Once a second, marks every tour group whose tour is over as finished.
class TGObserver : public BaseObserver {
 public:
  TGObserver();

  // Also called right after a tour was cut short, so that it ends at once.
  void CheckHaveTGroupEnd();

 private:
  void Clear() override;
  void PerSecCheck() { CheckHaveTGroupEnd(); }

  std::string timerKey = "TGObserverTimer";
  float checkIntv = 1;
};
