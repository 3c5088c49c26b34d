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
class TGShopCfgs : public BaseCfgs<TGShopCfgsItem> {
 public:
  // The first row of that kind (an EInBusTourGroupStationType), in file order; none without one.
  Shared<TGShopCfgsItem> FirstStation(std::string_view type) const {
    for (const auto& row : DesList()) {
      if (row->Type == type) return row;
    }
    return nullptr;
  }
  // The first service station of that service kind, in file order; none without one.
  Shared<TGShopCfgsItem> FirstServiceStation(std::string_view serviceType) const {
    for (const auto& row : DesList()) {
      if (row->Type == "Service" && row->ServiceType == serviceType) return row;
    }
    return nullptr;
  }
};

DECLARE_TABLE(TGShopCfgs)
