#pragma once

#include "data/BaseCfgs.h"

struct QTEFoodPacCfgsItem {
  std::string ID;
  std::string NameID;
  std::string PrefabName;
  std::vector<std::string> QTEFoodIDs;  // one for each slot of the template
  std::string AwardRatio;
  std::string PunishRatio;
  FIELDS(ID, NameID, PrefabName, QTEFoodIDs, AwardRatio, PunishRatio)
};

// The orders of the packing game.
class QTEFoodPacCfgs : public BaseCfgs<QTEFoodPacCfgsItem> {};

DECLARE_TABLE(QTEFoodPacCfgs)
