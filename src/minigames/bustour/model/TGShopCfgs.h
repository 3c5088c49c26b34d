#pragma once

#include "data/BaseCfgs.h"

struct TGShopCfgsItem {
  std::string ID;
  std::string Type;         // an EInBusTourGroupStationType
  std::string ServiceType;  // an ESpotServiceType, for service stations
  std::string PrefabRes;
  std::vector<std::string> Chat1Pools;
  std::vector<std::string> Chat2Pools;
  std::vector<std::string> Chat3Pools;
  FIELDS(ID, Type, ServiceType, PrefabRes, Chat1Pools, Chat2Pools, Chat3Pools)
};

// The station buildings along the bus ride and the tourney's race track.
class TGShopCfgs : public BaseCfgs<TGShopCfgsItem> {};

DECLARE_TABLE(TGShopCfgs)
