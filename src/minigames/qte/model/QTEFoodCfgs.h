#pragma once

#include "data/BaseCfgs.h"

struct QTEFoodCfgsItem {
  std::string ID;
  std::string NameID;
  std::string ResID;
  FIELDS(ID, NameID, ResID)
};

// The foods on the belts of the packing game.
class QTEFoodCfgs : public BaseCfgs<QTEFoodCfgsItem> {};

DECLARE_TABLE(QTEFoodCfgs)
