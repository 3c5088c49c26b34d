/*
 * Grants awards by passing them to Purse, and turns award lists into rich text. The by-config
 * texts follow the list line by line, the by-goods texts first merge lines of the same goods, and
 * the two string functions join these with spaces. Formula counts are evaluated at the time of the
 * call.
 */
#include "data/goods/AwardHelper.h"

#include "core/ExtendMethods.h"
#include "core/StringUtil.h"
#include "data/goods/Purse.h"

bool AwardHelper::GetAward(const GoodsItem& award) { return Purse::Grant(award.GoodsID, award.Count()); }

bool AwardHelper::GetAwards(const std::vector<GoodsItem>& awards) { return Purse::Grant(awards); }

// An empty list is null too. One count other than 0 is enough to make the result false.
bool AwardHelper::IsNull(const std::vector<GoodsItem>& awards) {
  return std::ranges::all_of(awards, &GoodsItem::IsEmptyGoods);
}

std::string AwardHelper::ConvertToString(const GoodsItem& award) {
  const std::string icon = award.GoodsID == GoodsID::ID_Money ? "Cash_icon" : award.GetIconResName();
  return _ToSpriteText(icon) + "+" + award.GetGoodsCount();
}

std::vector<std::string> AwardHelper::ConvertToMsgListByConfig(const std::vector<GoodsItem>& awards) {
  return _Select(awards, &ConvertToString);
}

std::vector<std::string> AwardHelper::ConvertToMsgListByGoods(const std::vector<GoodsItem>& awards) {
  OrderedMap<std::string, int64_t> totals;
  for (const GoodsItem& award : awards) {
    int64_t& total = totals[award.GoodsID];
    // Money 100, ticket 1 and money 20 give the totals 120 and 1, and so two texts.
    total = MathTools::Calculate(total, award.Count(), MathOperator::Add);
  }
  std::vector<std::string> texts;
  // The total goes in as a fixed count, so no formula is evaluated a second time.
  for (const auto& [id, total] : totals) texts.push_back(ConvertToString({id, total}));
  return texts;
}

std::string AwardHelper::GetAwardsString(const std::vector<GoodsItem>& awards) {
  return StringUtil::Join(ConvertToMsgListByConfig(awards), " ");
}

std::string AwardHelper::GetAwardsMessage(const std::vector<GoodsItem>& awards) {
  return StringUtil::Join(ConvertToMsgListByGoods(awards), " ");
}
