/*
 * Draws the offers of an exchange list: it takes the rows of one type, keeps the open offers in
 * each row's pool and picks one by weight. GetItem goes the other way, from a pair of ids back to
 * the offer.
 */
#include "data/shop/ShopExcCfgs.h"

#include "core/ExtendMethods.h"
#include "data/conditions/ConditionHelper.h"

REGISTER_TABLE(ShopExcCfgs, 160)

namespace {

bool Holds(const std::string& type, const TextList& values) {
  return ConditionHelper::IsMeetCondition(DefaultConditioin(type, "", values));
}

bool IsOpen(const Shared<ItemPoolItem>& offer) {
  // An empty OutType must not reach the condition test, since it means that the offer never
  // leaves.
  return Holds(offer->InType, offer->InValue) && (offer->OutType.empty() || !Holds(offer->OutType, offer->OutValue));
}

}  // namespace

ShopExcCfgs::Offers ShopExcCfgs::GenerateList(const std::string& type) const {
  return GenerateItem(_Where(datas, [&](const auto& row) { return row->Type == type; }));
}

ShopExcCfgs::Offers ShopExcCfgs::GenerateItem(const Rows& rows) {
  Offers picks;
  for (const auto& row : rows) {
    // A row without an open offer gives a null pick and is left out: three rows, one of them with
    // all offers closed, give two picks.
    if (auto pick = _GetRandElementByWeight(_Where(row->ItemPool, &IsOpen))) picks.push_back(std::move(pick));
  }
  return picks;
}

// Null when the row is unknown or its pool has no such offer.
Shared<ItemPoolItem> ShopExcCfgs::GetItem(const std::string& fid, const std::string& id) const {
  const auto row = GetConfig(fid);
  if (!row) return nullptr;
  const auto found = std::ranges::find_if(row->ItemPool, [&](const auto& offer) { return offer->ID == id; });
  return found == row->ItemPool.end() ? nullptr : *found;
}
