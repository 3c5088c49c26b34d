#pragma once

// What the screens of the bus tour, its shop and the quiz are opened with.

#include "data/goods/GoodsItem.h"
#include "engine/Engine.h"

struct RECOMMSpotItem;
struct TAStoreCfgsItem;
struct TGCfgsItem;
struct TGShopCfgsItem;
struct TGShopLv;

struct Pop_OneLineGameOpenArgs {
  Shared<const TAStoreCfgsItem> m_TAStoreCfg;
  Shared<const TGCfgsItem> m_CurSelectTGCfgsItem;
};

struct Pop_RecommendSpotOpenArgs {
  std::string m_CusCfgId, m_RouteCfgId, m_EquipCfgId;
  int64_t m_EquipLv = 0;
  Shared<const RECOMMSpotItem> m_RECOMMSpotItem;
};

struct Pop_TGShopConvertOpenArgs {
  Shared<const TGShopCfgsItem> m_TGShopCfgsItem;
  Shared<const TGShopLv> m_TGShopLv;
  std::vector<GoodsItem> m_AwardItemL;
  Action<bool> m_OnClose;
};
