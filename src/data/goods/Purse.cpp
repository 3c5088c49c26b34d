/*
 * Pays for things out of the bag and puts things into it. A payment fixes its price lines, tests
 * the conditions and then the bag, runs the claim, tests the bag once more and then releases the
 * lines one after another. Grants and resets skip those checks and go through PurseTill, leaving
 * the bag to accept or refuse each amount.
 */
#include "data/goods/Purse.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/conditions/ConditionHelper.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemUserData.h"

// The purse's key to the bag's mutators.
struct PurseTill {
  static void Release(const std::vector<GoodsItem>& price) {
    const auto bag = GameDataMgr::_InBagItemUserData();
    // The results are dropped, so the whole list must have passed CheckConsum just before; a line
    // refused here would leave the cost half paid.
    for (const GoodsItem& line : price) bag->ReleaseItem(line.GoodsID, line.Count());
  }
  static bool Add(const std::string& goodsId, int64_t amount) { return Bag::GetGoods(goodsId)->Add(amount); }
  static bool SetAmount(const std::string& goodsId, int64_t amount) {
    return GameDataMgr::_InBagItemUserData()->ForceSetItemAmount(goodsId, amount);
  }
  static bool SetToDefault(const std::string& goodsId) { return Bag::GetGoods(goodsId)->SetDefault(); }
};

namespace {

// Reads each line's count once. Check and charge then use the same numbers, even if the claim
// changes something that a formula depends on.
std::vector<GoodsItem> Frozen(const std::vector<GoodsItem>& goods) {
  return _Select(goods, [](const GoodsItem& line) { return line.ConvertToNoneCountType(); });
}

PayResult CheckFrozen(const std::vector<GoodsItem>& cost, const std::vector<Condition>& conditions) {
  PayResult result;
  std::vector<Condition> unmet;
  if (!ConditionHelper::IsMeetCondition(conditions, unmet)) {
    // The first unmet condition gives the reason. The bag is not looked at, so shortId and
    // shortfall keep their defaults.
    if (!unmet.empty()) result.reason = ConditionHelper::ConvertToString(unmet.front(), "");
    return result;
  }
  for (const GoodsItem& line : cost) {
    if (line.GoodsID.empty()) Log::e("==购买时,发生配置消耗条件ID为空");
  }
  const auto bag = GameDataMgr::_InBagItemUserData();
  // The list is tested as a whole: two lines of 3 and 4 of one goods need 7, which a test line by
  // line would miss.
  if (!bag->CheckConsum(cost, result.shortId, result.shortfall)) {
    result.reason = bag->GetGoodsNotEnoughTip(result.shortId, result.shortfall);
    return result;
  }
  result.paid = true;
  return result;
}

}  // namespace

PayResult Purse::Check(const std::vector<GoodsItem>& cost, const std::vector<Condition>& conditions) {
  return CheckFrozen(Frozen(cost), conditions);
}

PayResult Purse::Pay(const std::vector<GoodsItem>& cost, const std::vector<Condition>& conditions, const Claim& claim) {
  const std::vector<GoodsItem> price = Frozen(cost);
  PayResult result = CheckFrozen(price, conditions);
  if (!result) return result;
  // The second check leaves the conditions out, so a claim that makes one of them untrue does not
  // void its own payment.
  if (claim) {
    // `result` already says paid here, so a fresh one is returned.
    if (!claim()) return PayResult{};
    // The claim may have spent what was checked.
    result = CheckFrozen(price, {});
    if (!result) {
      Log::e("已经确认可以支付代价，但是实际支付时无法完成操作");
      return result;
    }
  }
  PurseTill::Release(price);
  return result;
}

PayResult Purse::Pay(const std::string& goodsId, int64_t amount) { return Pay({GoodsItem(goodsId, amount)}); }

bool Purse::Grant(const std::vector<GoodsItem>& goods) {
  bool anyAccepted = false;
  // `|=` evaluates the call every time; with `||` the first accepted line would keep the later
  // ones from being granted.
  for (const GoodsItem& line : goods) anyAccepted |= Grant(line.GoodsID, line.Count());
  return anyAccepted;
}

bool Purse::Grant(const std::string& goodsId, int64_t amount) { return PurseTill::Add(goodsId, amount); }

bool Purse::SetAmount(const std::string& goodsId, int64_t amount) { return PurseTill::SetAmount(goodsId, amount); }

bool Purse::SetToDefault(const std::string& goodsId) { return PurseTill::SetToDefault(goodsId); }
