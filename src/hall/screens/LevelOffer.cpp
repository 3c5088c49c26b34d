/*
 * Turns a level row of a facility or an assistant into one common offer, then checks it against
 * the player's bag and conditions. Cards and panels can thus treat both kinds alike, and nothing
 * is spent before Pay.
 */
#include "hall/screens/LevelOffer.h"

#include "data/GameDataMgr.h"
#include "data/conditions/ConditionHelper.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemUserData.h"
#include "data/goods/Purse.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/ViewEquipCfgs.h"
#include "ui/UIMgr.h"

std::optional<LevelOffer> LevelOffer::Of(const Shared<HallEquipLV>& row) {
  if (!row) return std::nullopt;
  // The braces fill the fields in declaration order. Level, price and percentage are all int64_t
  // in the struct, so reordering them there would mix them up without an error.
  return LevelOffer{row->Level, row->Price, row->VideoFixCoin, row->BuyCond, row->BuyConsums};
}

std::optional<LevelOffer> LevelOffer::Of(const Shared<AssistantLVsItem>& row) {
  if (!row) return std::nullopt;
  return LevelOffer{row->Level, row->Price, row->VideoFixCoin, row->LVCond, row->LvConsums};
}

std::vector<GoodsItem> LevelOffer::Cost() const {
  std::vector<GoodsItem> cost{Money()};
  cost.insert(cost.end(), goods.begin(), goods.end());
  return cost;
}

std::optional<GoodsItem> LevelOffer::LeadingCost() const {
  const std::vector<GoodsItem> cost = Cost();
  std::string shortId;
  int64_t shortfall = 0;
  const bool isHeld = GameDataMgr::_InBagItemUserData()->CheckConsum(cost, shortId, shortfall);
  for (const GoodsItem& item : cost) {
    // With 800 money for a price of 500 but 1 of 3 needed goods, the goods are returned. If
    // everything is held, zero amounts are skipped, so a free level yields nothing.
    if (isHeld ? item.Count() > 0 : item.GoodsID == shortId) return item;
  }
  return std::nullopt;
}

bool LevelOffer::IsUnlocked() const { return ConditionHelper::IsMeetConditions(conditions); }

bool LevelOffer::IsAffordable() const { return GameDataMgr::_InBagItemUserData()->CheckConsum(Cost()); }

bool LevelOffer::CheckAdFillBtnCanShow() const {
  const auto bag = GameDataMgr::_InBagItemUserData();
  // The float cast matters: 80 percent becomes 0.8, not 0.
  return IsUnlocked() && bag->CheckConsum(goods) && Bag::Money()->Count() < price &&
         bag->CheckAmountIsReach(GoodsID::ID_Money, price, static_cast<float>(topUpPercent) / 100);
}

bool LevelOffer::RequireUnlocked() const {
  const auto unmet = ConditionHelper::GetNotMeetCondition(conditions);
  if (unmet) UIMgr::ShowMessageCenter(ConditionHelper::ConvertToString(*unmet, unmet->GetCusLanID()));
  return !unmet;
}

bool LevelOffer::Pay(const std::vector<GoodsItem>& cost) {
  const PayResult paid = Purse::Pay(cost);
  if (!paid) UIMgr::ShowMessageCenter(paid.reason);
  return paid.paid;
}
