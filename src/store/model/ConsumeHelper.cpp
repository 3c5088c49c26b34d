/*
 * Answers whether the bag covers a cost, pays costs one by one and words them for the screen. The
 * checks, payments and shortage texts for single costs all go through PayConsome, which looks at
 * the bag first and charges only on request.
 */
#include "store/model/ConsumeHelper.h"

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemUserData.h"
#include "data/goods/Purse.h"

namespace ConsumeHelper {

bool CheckConsume(const std::string& goodsId, int64_t amount) { return CheckConsume(GoodsItem(goodsId, amount)); }

bool CheckConsume(const IGoods& cost) { return PayConsome(cost, false).PaySuc; }

bool CheckConsume(const std::vector<GoodsItem>& costs) {
  std::vector<GoodsItem> unmet;
  return CheckConsume(costs, unmet);
}

bool CheckConsume(const std::vector<GoodsItem>& costs, std::vector<GoodsItem>& unmet) {
  // Drops what the caller's list held before, since the result depends on the list being empty at
  // the end.
  unmet.clear();
  for (const GoodsItem& cost : costs) {
    if (!CheckConsume(cost)) unmet.push_back(cost);
  }
  return unmet.empty();
}

PayConsumeResult PayConsome(const IGoods& cost, bool pay) {
  const auto bag = GameDataMgr::_InBagItemUserData();
  const int64_t amount = ToLong(cost.GetGoodsCount());
  PayConsumeResult result;
  // Fills NeedCount as well, which the shortage texts read. Purse is asked only after this check
  // has passed and `pay` is set.
  result.PaySuc = bag->CheckConsum(cost.GetGoodsID(), amount, result.NeedCount);
  if (result.PaySuc && pay) result.PaySuc = Purse::Pay(cost.GetGoodsID(), amount).paid;
  return result;
}

bool PayConsomes(const std::vector<GoodsItem>& costs, std::vector<PayConsumeResult>& results) {
  results.clear();
  // A refused cost neither stops the later ones nor returns the earlier ones. With 100 in the bag
  // and two costs of 60 of the same goods, the first is paid and the second refused, so the result
  // is false with 60 gone. An empty list gives true.
  for (const GoodsItem& cost : costs) results.push_back(PayConsome(cost, true));
  return std::ranges::all_of(results, &PayConsumeResult::PaySuc);
}

std::string ConvertToBagItemNotEnoughString(const IGoods& cost) {
  const int64_t shortfall = PayConsome(cost, false).NeedCount;
  return shortfall > 0 ? GameDataMgr::_InBagItemUserData()->GetGoodsNotEnoughTip(cost.GetGoodsID(), shortfall) : "";
}

std::string ConvertToString(const IGoods& cost, const std::string& defaultText) {
  // An empty text means that nothing is lacking, so the caller gets its default text and a warning
  // is logged.
  std::string text = ConvertToBagItemNotEnoughString(cost);
  if (!text.empty()) return text;
  Log::w("转换文本失败 id=" + cost.GetGoodsID() + " , count = " + cost.GetGoodsCount());
  return defaultText;
}

std::vector<std::string> ConvertToString(const std::vector<GoodsItem>& costs) {
  if (costs.empty()) return {};
  std::string text = "需要:";
  for (const GoodsItem& cost : costs) {
    // Compares addresses, not values, so only the last element goes without a separator, even when
    // an equal cost comes earlier.
    text += fmt::format("{}x{}{}", cost.GetGoodsName(), cost.Count(), &cost == &costs.back() ? "" : "、");
  }
  return {text};
}

std::vector<std::string> ConvertToString2(const std::vector<GoodsItem>& costs) {
  std::vector<std::string> texts;
  for (const GoodsItem& cost : costs) {
    // Holding exactly the amount is enough: 5 held for a cost of 5 stays white, 4 turns pink.
    const bool isShort = Bag::GetGoods(cost.GoodsID)->Count() < cost.Count();
    texts.push_back(fmt::format("<sprite={}/> <color={}>{}</color>", cost.GetIconResName(),
                                isShort ? "#E85C95" : "#FFFFFF", _ToBigNumStr(cost.Count())));
  }
  return texts;
}

std::string ConvertToBagString(const IGoods& cost, bool isBigNumber) {
  const std::string count = cost.GetGoodsCount();
  return _ToSpriteText(GameDataMgr::InBagItemCfgs()->GetItemIconRes(cost.GetGoodsID())) + " " +
         (isBigNumber ? _ToBigNumStr(count) : count);
}

bool IsNull(const IGoods& cost) {
  const std::string count = cost.GetGoodsCount();
  return count.empty() || count == "0";
}

}  // namespace ConsumeHelper
