/*
 * Carries out the hall's rules on top of the saved records, the main one being a desk sale that
 * fills the till and then raises the customer's likability.
 */
#include "hall/model/HallRules.h"

#include "data/daily/DailyUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/ViewEquipUserData.h"
#include "tutorials/model/GuideUserData.h"

const Shared<TravelHallDailyUserDataArgs>& DoubleIncome() {
  return GameDataMgr::_DailyUserData()->Get<TravelHallDailyUserDataArgs>();
}

DeskSale SellAtDesk(const std::string& deskId, const std::string& customerCfgId, int64_t price) {
  DeskSale sale;
  const auto till = GameDataMgr::_ViewEquipUserData();
  if (price < 0 || !till->GetEquipData(deskId)) return sale;
  // Asked once and kept, so that the flag and the amount taken agree: a price of 120 puts 240 on
  // the till when doubled.
  sale.doubled = DoubleIncome()->CheckIsInDoubleTime();
  sale.price = price;
  sale.taken = sale.doubled ? price * 2 : price;
  till->AddAward(deskId, sale.taken);
  // A customer without a row still pays; the sale stands with a likability of 0.
  if (const auto row = GameDataMgr::CustomerCfgs()->GetConfig(customerCfgId)) {
    sale.likability = row->SignLikeability;
    GameDataMgr::_CustomerUserData()->AddCusLikability(row->ID, row->SignLikeability);
  }
  sale.sold = true;
  return sale;
}

bool IsFirstTutorialComplete() { return GameDataMgr::_GuideUserData()->IsGuideComplete(GuideGroupType::Guide01); }
