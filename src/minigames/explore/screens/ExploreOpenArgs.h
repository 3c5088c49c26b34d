/*
 * Carries the opening arguments of the explore popups and window as plain value bundles. The bag
 * and found-service popups copy the fields into members in OnOpen and draw from those copies
 * afterwards. Config rows and user data are held through shared pointers to types that are only
 * declared here, so code that reads their fields must include the model headers itself.
 */
#pragma once

// What the screens of the explore game are opened with.

#include "data/goods/GoodsItem.h"
#include "engine/Engine.h"

struct SpotServiceCfgsItem;
class SpotServiceUserDataArgs;
struct TravelRouteCfgsItem;

struct Window_ExploreGameOpenArgs {
  std::string m_TAStoreCfgID, m_TGCfgID;
  std::vector<std::string> m_ExploreGameIDs;
};

struct Pop_ExploreGameBagOpenArgs {
  std::vector<GoodsItem> m_AreadyGetGoodL;
  std::vector<Shared<const SpotServiceCfgsItem>> m_SpotServiceL;
  std::vector<Shared<const TravelRouteCfgsItem>> m_TravelRouteL;
};

struct Pop_ExploreGameFindServiceOpenArgs {
  Shared<const SpotServiceCfgsItem> m_SpotServiceCfg;
  Shared<SpotServiceUserDataArgs> m_SpotServiceData;
  std::vector<Shared<const TravelRouteCfgsItem>> m_UpLvRouteL;
};

struct Pop_ExploreGameResultOpenArgs {
  std::string m_TAStoreID;
  int64_t m_FindSpotCount = 0;
  int64_t m_TGScore = 0;
  bool m_IsFindFinal = false;
  std::string m_FinalRouteID;
  std::vector<GoodsItem> m_AreadyGetGoodL;
  std::vector<Shared<const SpotServiceCfgsItem>> m_SpotServiceL;
  std::vector<Shared<const TravelRouteCfgsItem>> m_TravelRouteL;
};
