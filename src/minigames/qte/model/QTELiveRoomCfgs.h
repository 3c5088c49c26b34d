#pragma once

#include "data/BaseCfgs.h"

struct QTELiveRoomCfgsItem {
  std::string ID;
  std::string NameID;
  std::string PrefabName;
  FIELDS(ID, NameID, PrefabName)
};

// The room layouts of the hotel game.
class QTELiveRoomCfgs : public BaseCfgs<QTELiveRoomCfgsItem> {};

DECLARE_TABLE(QTELiveRoomCfgs)
