#pragma once

#include "data/BaseCfgs.h"
#include "data/goods/GoodsItem.h"

// One offer that the daily pick may put on the exchange page.
struct ItemPoolItem : IWeight {
  int GetWeight() const override { return static_cast<int>(Weight); }
  // What the store shows of the offer.
  const GoodsItem& GetGoodsItem() const { return ExcGoods.at(0); }

  std::string FID;  // the id of its row
  std::string ID;
  std::string UseGoodsID;  // empty: no goods are paid
  int64_t UsePrice = 0;
  int64_t DailyMax = 0;
  std::string InType;  // the condition for taking part in the pick
  TextList InValue;
  std::string OutType;  // the condition for leaving it; empty: never
  TextList OutValue;
  int64_t Weight = 0;
  std::vector<GoodsItem> ExcGoods;
  FIELDS(FID, ID, UseGoodsID, UsePrice, DailyMax, InType, InValue, OutType, OutValue, Weight, ExcGoods)
};

// One slot of an exchange list.
struct ShopExcCfgsItem {
  std::string ID;
  std::string Type;  // the list it belongs to
  std::string ItemBgColor;
  std::vector<Shared<ItemPoolItem>> ItemPool;
  FIELDS(ID, Type, ItemBgColor, ItemPool)
};

// The pools of the store's two exchange lists.
class ShopExcCfgs : public BaseCfgs<ShopExcCfgsItem> {
 public:
  using Offers = std::vector<Shared<ItemPoolItem>>;
  static constexpr char kDailyList[] = "DailyCash";
  static constexpr char kTourGuideList[] = "TourGuid";

  Offers GetNewDailyCfgs() const { return GenerateList(kDailyList); }
  Offers GetNewTourGuidCfgs() const { return GenerateList(kTourGuideList); }
  // One weighted pick from each row that has an offer open to the player.
  static Offers GenerateItem(const Rows& rows);
  Shared<ItemPoolItem> GetItem(const std::string& fid, const std::string& id) const;

 private:
  Offers GenerateList(const std::string& type) const;
};

DECLARE_TABLE(ShopExcCfgs)
