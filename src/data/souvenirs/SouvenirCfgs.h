#pragma once

#include "data/BaseCfgs.h"

// A collectible, owned by holding its goods in the bag.
struct SouvenirCfgsItem {
  std::string ID;
  std::string GoodsId;
  int64_t IsShowGetCond = 0;  // 1: how to get it is shown before it is owned
  int64_t AwardMoney = 0;     // paid once, when the owner claims it
  FIELDS(ID, GoodsId, IsShowGetCond, AwardMoney)
};

// The souvenirs of the album.
class SouvenirCfgs : public BaseCfgs<SouvenirCfgsItem> {};

DECLARE_TABLE(SouvenirCfgs)
