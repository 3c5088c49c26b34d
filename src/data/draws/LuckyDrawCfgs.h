#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"
#include "data/goods/GoodsItem.h"

ENUM(ELuckyDrawType, TGSolo, TGMore, TGFinal, StationLottery, HeadHunter)
ENUM(ELuckyDrawAwardType, Goods, Service)

// One prize of a pool.
struct LuckyDrawAward : IExGoods, IWeight {
  int GetWeight() const override { return static_cast<int>(Weight); }
  std::string GetGoodsID() const override { return GoodsID; }
  // The fixed count; GoodsItem(award).Count() applies the formula.
  std::string GetGoodsCount() const override { return std::to_string(GoodsCount); }
  TextList GetValue() const override { return Value; }
  std::string GetCountType() const override { return CountType; }

  std::string FID;
  std::string ID;
  std::string Type;     // an ELuckyDrawAwardType
  std::string GoodsID;  // the goods granted, or the spot service raised
  int64_t GoodsCount = 0;
  int64_t Weight = 0;
  std::string CountType;
  TextList Value;
  std::vector<Condition> AwardCond;
  FIELDS(FID, ID, Type, GoodsID, GoodsCount, Weight, CountType, Value, AwardCond)
};

// A pool of prizes with its pity rule.
struct LuckyDrawCfgsItem {
  std::string ID;
  std::string Type;  // an ELuckyDrawType
  int64_t Weight = 0;
  int64_t PerIncWeight = 0;  // gained after more than KeepTime losses in a row
  int64_t KeepTime = 0;
  std::vector<Condition> LuckyDrawCond;
  std::vector<Shared<LuckyDrawAward>> Award;
  FIELDS(ID, Type, Weight, PerIncWeight, KeepTime, LuckyDrawCond, Award)
};

// The lottery, the headhunter and the guide recruiting: a draw picks a pool by its saved weight, then a prize of it.
class LuckyDrawCfgs : public BaseCfgs<LuckyDrawCfgsItem> {
 public:
  using Awards = std::vector<Shared<LuckyDrawAward>>;
  using AwardTypes = std::vector<ELuckyDrawAwardType>;

  // A `limitWeight` above 0 caps the summed pool weights, at the cost of the lightest pools. The pity counters step
  // even when the winning pool has no prize to give; the result is then empty.
  Shared<LuckyDrawAward> DrawAAward(ELuckyDrawType drawType, int64_t limitWeight, const AwardTypes& awardTypes) const;
  Shared<LuckyDrawAward> DrawAAward(ELuckyDrawType drawType, ELuckyDrawAwardType awardType, int64_t limitWeight) const;
  Shared<LuckyDrawAward> DrawAAward(ELuckyDrawType drawType, const AwardTypes& awardTypes) const;

  // Every prize of that kind of draw, whatever its conditions.
  Awards GetAward(ELuckyDrawType drawType) const;
  bool CheckLuckyDrawTypeHaveAward(ELuckyDrawType drawType, const std::string& awardGoodsID) const;
  // Where several pools have the id, the last pool's.
  Shared<LuckyDrawAward> GetLuckyDrawAwardById(const std::string& id) const;

  // Grants the prizes; `granted` receives the goods that the bag took. The last service raised gets its popup.
  void DispatchAward(const Awards& awards, std::vector<GoodsItem>& granted) const;

  // Raises a spot's service by a level and gives the service's id; nothing when there is no such service. The map
  // fills it in when the program loads.
  static inline std::optional<std::string> (*raiseService)(const std::string& serviceId) = nullptr;
  // Tells the player of a service that a draw raised. The explore game's popups fill it in.
  static inline void (*announceService)(const std::string& serviceId) = nullptr;

 private:
  Rows PoolsOf(ELuckyDrawType drawType) const;
  Shared<LuckyDrawCfgsItem> DrawPool(ELuckyDrawType drawType, int64_t limitWeight) const;
};

DECLARE_TABLE(LuckyDrawCfgs)
