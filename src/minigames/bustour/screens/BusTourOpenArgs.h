#pragma once

// What the screens of the bus tour and its shop are opened with.

#include "data/goods/GoodsItem.h"
#include "engine/Engine.h"

struct TAStoreCfgsItem;
struct TGCfgsItem;
struct TGShopCfgsItem;
struct TGShopLv;

struct Pop_OneLineGameOpenArgs {
  Shared<const TAStoreCfgsItem> m_TAStoreCfg;
  Shared<const TGCfgsItem> m_CurSelectTGCfgsItem;
};

struct Pop_TGShopConvertOpenArgs {
  Shared<const TGShopCfgsItem> m_TGShopCfgsItem;
  Shared<const TGShopLv> m_TGShopLv;
  std::vector<GoodsItem> m_AwardItemL;
  Action<bool> m_OnClose;
};
