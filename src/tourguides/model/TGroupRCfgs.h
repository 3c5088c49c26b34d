#pragma once

#include "data/BaseCfgs.h"
#include "data/goods/GoodsItem.h"

// A rarity of tour group: how long it travels, who may lead it and what it pays.
struct TGroupRCfgsItem {
  std::string ID;
  int64_t Lv = 0;
  std::string NameID;
  std::string IconRes;
  int64_t TGroupDur = 0;
  int64_t NeedTGLv = 0;
  int64_t FindSpotServicePCT = 0;
  std::vector<std::string> TGExpCountRange;
  std::vector<std::string> PopuCountRange;  // both ends included
  std::vector<Shared<WGoodsItem>> OtherAward;
  std::vector<Shared<WGoodsItem>> MainAward;
  FIELDS(ID, Lv, NameID, IconRes, TGroupDur, NeedTGLv, FindSpotServicePCT, TGExpCountRange, PopuCountRange, OtherAward,
         MainAward)

  // In seconds, less what the agency's effects save.
  int64_t GetCurTGroupDur() const;
};

class TGroupRCfgs : public BaseCfgs<TGroupRCfgsItem> {};

// How many tour groups of one rarity were sent off.
class TGroupRarityDataArgs {
 public:
  TGroupRarityDataArgs() = default;
  explicit TGroupRarityDataArgs(std::string id) : m_ID(std::move(id)) {}

  const std::string& id() const { return m_ID; }
  int64_t dispatchCount() const { return m_DispatchCount; }
  void SetDispatchCount(int64_t count) { m_DispatchCount = std::max<int64_t>(count, 0); }

 private:
  std::string m_ID;
  int64_t m_DispatchCount = 0;
  FIELDS(m_ID, m_DispatchCount)
};

DECLARE_TABLE(TGroupRCfgs)
