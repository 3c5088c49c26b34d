#pragma once

#include "data/observers/BaseObserver.h"

struct OnCommonStringArgs;

// Announces customers' new relation levels, one popup at a time, whenever no other popup is open.
class CusObserver : public BaseObserver {
 public:
  CusObserver();

  // Shows the next waiting customer; false when there is none.
  bool OpenCusRelationLvChangedPop();

 private:
  void Clear() override { CusRelationLvChangedQ.clear(); }
  void OnRelationLvChanged(const OnCommonStringArgs& customer);
  void TryOpen();

  std::deque<std::string> CusRelationLvChangedQ;
};
