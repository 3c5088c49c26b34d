#pragma once

#include "data/BaseCfgs.h"

struct StationAwardPreviewPoolsItem {
  std::string ID;
  std::string GoodsID;
  FIELDS(ID, GoodsID)
};

// The prizes that the station's lottery machine shows off.
class StationAwardPreviewPools : public BaseCfgs<StationAwardPreviewPoolsItem> {};

DECLARE_TABLE(StationAwardPreviewPools)
