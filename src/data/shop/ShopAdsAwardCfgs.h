#pragma once

#include "data/BaseCfgs.h"

// An award that can be taken once a day, after enough rewarded ads.
struct ShopAdsAwardCfgsItem {
  std::string ID;
  std::string NameID;
  int64_t NeedAdCount = 0;
  std::string GoodsID;
  int64_t Value = 0;  // the amount granted
  FIELDS(ID, NameID, NeedAdCount, GoodsID, Value)
};

// The rungs of the store's ad ladder, in order.
class ShopAdsAwardCfgs : public BaseCfgs<ShopAdsAwardCfgsItem> {};

DECLARE_TABLE(ShopAdsAwardCfgs)
