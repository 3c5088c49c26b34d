/*
 * Bundles what an opener must settle beforehand, award goods, ratios and extra time included, so
 * that a popup need not know where it was started from.
 */
#pragma once

// What the timed games' screens are opened with.

#include "data/goods/GoodsItem.h"
#include "engine/Engine.h"

struct Pop_QTEFoodOpenArgs {
  std::string m_AwardGoodsID;
  // Seconds added to the drawn play time.
  float m_ExtraDur = 0;
  int64_t m_AwardBaseAmount = 0;
  Action<GoodsItem> m_OnEnded;
  std::vector<std::string> m_FoodPackIdL;
};

struct Pop_QTELiveOpenArgs {
  std::string m_LeadRoleID, m_AwardGoodsID;
  int64_t m_AwardBaseAmount = 0;
  float m_ExtraDur = 0;
  float m_AwardRatio = 0;
  float m_PunishRatio = 0;
  Action<GoodsItem> m_OnEnded;
  std::vector<std::string> m_QTELiveRoomCfgIDL;
};

struct Pop_QTEShopOpenArgs {
  // Without a lead role the shop draws a random customer's.
  std::string m_LeadRoleID, m_AwardGoodsID;
  int64_t m_AwardBaseAmount = 0;
  float m_ExtraDur = 0;
  float m_AwardRatio = 0;
  Action<GoodsItem> m_OnEnded;
  // IDs without a row are dropped; if no ware can be shelved, the run ends at once.
  std::vector<std::string> m_QTEShopItemCfgIDL;
};

struct Pop_QTESingOpenArgs {
  std::string m_LeadRoleID, m_AwardGoodsID;
  int64_t m_AwardBaseAmount = 0;
  float m_ExtraDur = 0;
  float m_MissGoodsRatio = 0;
  float m_GoodGoodsRatio = 0;
  float m_PerfectGoodsRatio = 0;
  Action<GoodsItem> m_OnEnded;
};
