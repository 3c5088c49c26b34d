#pragma once

#include "data/DataEvents.h"
#include "data/observers/BaseObserver.h"

// Lights the dot of the spot services while the contracts in the bag would pay for another one.
class RedDotObserver : public BaseObserver {
 public:
  void Start() override;
  static void ServiceDotCheck();

 private:
  void Clear() override {}
  void OnBagGoodsItemCountChanged(const struct OnBagGoodsItemCountChangedArgs& change);
};
