#pragma once

#include "data/BaseCfgs.h"

struct QTEShopCabinetCfgsItem {
  std::string ID;
  std::string PrefabName;
  FIELDS(ID, PrefabName)
};

// The shelf arrangements of the shop game.
class QTEShopCabinetCfgs : public BaseCfgs<QTEShopCabinetCfgsItem> {};

DECLARE_TABLE(QTEShopCabinetCfgs)
