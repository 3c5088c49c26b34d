#pragma once

#include "data/BaseCfgs.h"

struct QTEShopItemCfgsItem {
  std::string ID;
  std::string NameID;
  std::string ShopDur;  // seconds that a customer stays at the shelf
  std::string ResID;
  FIELDS(ID, NameID, ShopDur, ResID)
};

// The wares of the shop game.
class QTEShopItemCfgs : public BaseCfgs<QTEShopItemCfgsItem> {};

DECLARE_TABLE(QTEShopItemCfgs)
