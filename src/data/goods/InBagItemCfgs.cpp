/*
 * Adds limits and lookups to the goods table. Limits below 1 become the largest int64_t, so
 * callers can compare against them without a special case. The getters for a single field go
 * through GetDataById, which logs unknown ids.
 */
#include "data/goods/InBagItemCfgs.h"

#include "core/Collections.h"
#include "core/Log.h"

REGISTER_TABLE(InBagItemCfgs, 410)

namespace {
int64_t OrUnlimited(int64_t limit) { return limit < 1 ? std::numeric_limits<int64_t>::max() : limit; }
}  // namespace

int64_t InBagItemCfgsItem::RefillLimit() const { return OrUnlimited(MaxNumber); }

int64_t InBagItemCfgsItem::StorageLimit() const { return OrUnlimited(TotalCount); }

Shared<InBagItemCfgsItem> InBagItemCfgs::GetDataById(const std::string& id) const {
  auto row = GetConfig(id);
  if (!row) Log::e("未查询到id为:" + id + "的背包配置数据");
  return row;
}

std::string InBagItemCfgs::GetItemNameID(const std::string& id) const {
  const auto row = GetDataById(id);
  return row ? row->NameID : "";
}

std::string InBagItemCfgs::GetItemIconRes(const std::string& id) const {
  const auto row = GetDataById(id);
  return row ? row->IconResName : "";
}

// Unlimited goods give the largest number and unknown goods 0, so a check against this limit
// refuses any positive amount of unknown goods.
int64_t InBagItemCfgs::GetTotalMaxAmount(const std::string& id) const {
  const auto row = GetDataById(id);
  return row ? row->StorageLimit() : 0;
}

// The reference stays valid when other prefixes are added, since std::map does not move its
// elements.
const InBagItemCfgs::Rows& InBagItemCfgs::GetDataByIDPreFix(const std::string& prefix) {
  Rows& rows = preFixItemD[prefix];
  // A prefix with matches is filtered once and then served from the map. An empty result looks
  // like a new slot, so it is searched for again at the next call.
  if (rows.empty()) rows = _Where(datas, [&](const auto& row) { return row->ID.starts_with(prefix); });
  return rows;
}
