#include "store/model/PayHelper.h"

#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/conditions/ConditionHelper.h"
#include "data/goods/InBagItemUserData.h"
#include "store/model/ConsumeHelper.h"
#include "ui/UIMgr.h"

bool PayHelper::Purchase(const IGoods& cost, const Claim& claim) {
  return Purchase(std::vector{GoodsItem(cost.GetGoodsID(), cost.GetGoodsCount())}, claim);
}

bool PayHelper::Purchase(const std::vector<GoodsItem>& costs, const Claim& claim) { return Purchase(costs, {}, claim); }

bool PayHelper::Purchase(const std::vector<GoodsItem>& costs, const std::vector<Condition>& conditions,
                         const Claim& claim) {
  PayHelper purchase{._Conditions = conditions};
  // The claim may move what a formula reads, and the price must stay the one that was checked.
  for (const GoodsItem& cost : costs) purchase._GoodsItems.push_back(cost.ConvertToNoneCountType());
  if (!purchase.IsMeetConditions() || (claim && !claim())) return false;

  std::vector<PayConsumeResult> results;
  if (ConsumeHelper::PayConsomes(purchase._GoodsItems, results)) return true;
  Log::e("已经确认可以支付代价，但是实际支付时无法完成操作");
  return false;
}

bool PayHelper::IsMeetConditions() const {
  return IsMeetCondition(_Conditions, showMessage) && IsMeetConsume(_GoodsItems, showMessage);
}

bool PayHelper::IsMeetCondition(const std::vector<Condition>& conditions, bool showMessage) {
  std::vector<Condition> unmet;
  if (ConditionHelper::IsMeetCondition(conditions, unmet)) return true;
  if (showMessage && !unmet.empty()) UIMgr::ShowMessageCenter(ConditionHelper::ConvertToString(unmet.front(), ""));
  return false;
}

bool PayHelper::IsMeetConsume(const std::vector<GoodsItem>& costs, bool showMessage) {
  for (const GoodsItem& cost : costs) {
    if (cost.GoodsID.empty()) Log::e("==购买时,发生配置消耗条件ID为空");
  }
  // The bag adds up costs of one goods, which might each be covered but not together.
  const auto bag = GameDataMgr::_InBagItemUserData();
  std::string shortId;
  int64_t shortfall = 0;
  if (bag->CheckConsum(costs, shortId, shortfall)) return true;
  if (showMessage) UIMgr::ShowMessageCenter(bag->GetGoodsNotEnoughTip(shortId, shortfall));
  return false;
}
