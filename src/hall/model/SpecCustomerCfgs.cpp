/*
 * Draws a special customer at random: the rows are narrowed by type, conditions and today's
 * visits, then one is picked by weight.
 */
#include "hall/model/SpecCustomerCfgs.h"

#include "core/Collections.h"
#include "core/RandomPicks.h"
#include "data/conditions/ConditionHelper.h"
#include "data/daily/DailyUserData.h"
#include "hall/model/DailySpCusUserDataArgs.h"

REGISTER_TABLE(SpecCustomerCfgs, 490)

Shared<SpecCustomerCfgsItem> SpecCustomerCfgs::RandomGetAMeetCondCus(ESpCusType spCusType,
                                                                     const std::string& moreExceptID) const {
  const auto today = GameDataMgr::_DailyUserData()->Get<DailySpCusUserDataArgs>();
  auto candidates = _Where(datas, [&](const auto& row) {
    return row->CusType == EnumName(spCusType) && ConditionHelper::IsMeetConditions(row->ComeCond) &&
           today->GetSpCusComeCount(row->ID) <= row->DailyLimit;
  });
  const auto previous = std::ranges::find_if(candidates, [&](const auto& row) { return row->ID == moreExceptID; });
  // The excepted customer is dropped just when another candidate remains: from A and B, excepting
  // A leaves B, but a lone A may come again. The check against end() is needed because erasing
  // end() is undefined.
  if (candidates.size() > 1 && previous != candidates.end()) candidates.erase(previous);
  return _GetRandElementByWeight(candidates);
}
