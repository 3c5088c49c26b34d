#pragma once

#include "core/IWeight.h"
#include "data/goods/CountCaluteUtils.h"
#include "data/goods/GoodsID.h"

struct InBagItemCfgsItem;

// An amount of one goods.
struct IGoods {
  virtual ~IGoods() = default;
  virtual std::string GetGoodsID() const = 0;
  // Decimal text.
  virtual std::string GetGoodsCount() const = 0;
};

// An award row whose count may be a formula. Make a GoodsItem of it to evaluate that.
struct IExGoods : IGoods {
  virtual TextList GetValue() const = 0;
  virtual std::string GetCountType() const = 0;
};

// Goods that a table row grants, costs or shows: a fixed count, or a formula over the player's progress.
struct GoodsItem : IGoods {
  GoodsItem() = default;
  GoodsItem(std::string goodsId, int64_t count);
  GoodsItem(std::string goodsId, const std::string& count);
  GoodsItem(std::string goodsId, const TextList& arguments, EGoodsCountType type);
  explicit GoodsItem(const IExGoods& goods);

  std::string GetGoodsID() const override { return GoodsID; }
  std::string GetGoodsCount() const override;
  // The count as it is now.
  int64_t Count() const;
  bool IsEmptyGoods() const { return Count() == 0; }
  // Freezes a formula's present result.
  GoodsItem ConvertToNoneCountType() const { return {GoodsID, Count()}; }

  // Without a row in the goods table these warn and give nothing. Texts are in the current language.
  Shared<InBagItemCfgsItem> GetConfig() const;
  std::string GetGoodsName() const;
  std::string GetGoodsDescription() const;
  std::string GetIconResName() const;

  std::string FID;
  std::string GoodsID;
  int64_t GoodsCount = 0;  // Only without a formula; read Count().
  std::string CountType;   // An EGoodsCountType; empty or "None" for the fixed count.
  TextList Value;          // The formula's arguments.
  FIELDS(FID, GoodsID, GoodsCount, CountType, Value)
};

// Goods in a weighted award list.
struct WGoodsItem : GoodsItem, IWeight {
  using GoodsItem::GoodsItem;
  int GetWeight() const override { return static_cast<int>(Weight); }

  int64_t Weight = 0;
  DERIVED_FIELDS(GoodsItem, Weight)
};

// An amount of the bus tour's good-rate score; rows leave the goods id out.
struct GoodRateItem : GoodsItem {
  GoodRateItem() { GoodsID = GoodsID::ID_BusTGroupGoodRate; }
  GoodRateItem(const TextList& arguments, EGoodsCountType type)
      : GoodsItem(GoodsID::ID_BusTGroupGoodRate, arguments, type) {}
  FIELDS(FID, GoodsCount, CountType, Value)
};
