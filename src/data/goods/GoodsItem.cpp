/*
 * Holds a goods id with either a fixed count or a formula, and works out the count and the texts
 * on demand. The constructors settle CountType, by which Count chooses between the stored number
 * and CountCaluteUtils. Name, description and icon are looked up in the goods table at each call.
 */
#include "data/goods/GoodsItem.h"

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/goods/InBagItemCfgs.h"

namespace {
constexpr char kFixedCount[] = "None";
}

GoodsItem::GoodsItem(std::string goodsId, int64_t count)
    : GoodsID(std::move(goodsId)), GoodsCount(count), CountType(kFixedCount) {}

GoodsItem::GoodsItem(std::string goodsId, const std::string& count) : GoodsItem(std::move(goodsId), ToLong(count)) {}

GoodsItem::GoodsItem(std::string goodsId, const TextList& arguments, EGoodsCountType type)
    : GoodsID(std::move(goodsId)) {
  if (type == EGoodsCountType::None) return;
  CountType = EnumName(type);
  Value = arguments;
}

// Copies the row's formula without evaluating it, so the count goes on following the player's
// progress.
GoodsItem::GoodsItem(const IExGoods& goods)
    : GoodsID(goods.GetGoodsID()),
      GoodsCount(ToLong(goods.GetGoodsCount())),
      CountType(goods.GetCountType()),
      Value(goods.GetValue()) {}

std::string GoodsItem::GetGoodsCount() const { return std::to_string(Count()); }

int64_t GoodsItem::Count() const {
  // A formula runs anew at each call, so two calls can differ. Keep one result where two steps
  // must agree on the count.
  return CountType.empty() || CountType == kFixedCount ? GoodsCount : CountCaluteUtils::GetCount(CountType, Value);
}

Shared<InBagItemCfgsItem> GoodsItem::GetConfig() const {
  auto row = GameDataMgr::InBagItemCfgs()->GetConfig(GoodsID);
  if (!row) Log::w("==未获得 Config");
  return row;
}

std::string GoodsItem::GetGoodsName() const {
  const auto row = GetConfig();
  return row ? _ToLanguage(row->NameID) : "";
}

std::string GoodsItem::GetGoodsDescription() const {
  const auto row = GetConfig();
  return row ? _ToLanguage(row->DescriptionID) : "";
}

std::string GoodsItem::GetIconResName() const {
  const auto row = GetConfig();
  return row ? row->IconResName : "";
}
