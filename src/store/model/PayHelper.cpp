/*
 * Passes purchases and checks to Purse and floats the reason it gives for a refusal; the shorter
 * Purchase forms all end in the one with conditions.
 */
#include "store/model/PayHelper.h"

#include "data/goods/Purse.h"
#include "ui/UIMgr.h"

bool PayHelper::Purchase(const IGoods& cost, const Claim& claim) {
  return Purchase(std::vector{GoodsItem(cost.GetGoodsID(), cost.GetGoodsCount())}, claim);
}

bool PayHelper::Purchase(const std::vector<GoodsItem>& costs, const Claim& claim) { return Purchase(costs, {}, claim); }

bool PayHelper::Purchase(const std::vector<GoodsItem>& costs, const std::vector<Condition>& conditions,
                         const Claim& claim) {
  const PayResult paid = Purse::Pay(costs, conditions, claim);
  if (!paid.reason.empty()) UIMgr::ShowMessageCenter(paid.reason);
  return paid.paid;
}

bool PayHelper::IsMeetConditions() const {
  // The costs are checked only once the conditions hold, so at most one of the two checks floats a
  // message.
  return IsMeetCondition(_Conditions, showMessage) && IsMeetConsume(_GoodsItems, showMessage);
}

bool PayHelper::IsMeetCondition(const std::vector<Condition>& conditions, bool showMessage) {
  // The empty cost list leaves only the conditions to be judged, and Check charges nothing.
  const PayResult check = Purse::Check({}, conditions);
  if (showMessage && !check.reason.empty()) UIMgr::ShowMessageCenter(check.reason);
  return check.paid;
}

bool PayHelper::IsMeetConsume(const std::vector<GoodsItem>& costs, bool showMessage) {
  const PayResult check = Purse::Check(costs);
  if (showMessage && !check.reason.empty()) UIMgr::ShowMessageCenter(check.reason);
  return check.paid;
}
