// The count formulas that follow the agency and its income.
#include "core/MathTools.h"
#include "data/goods/CountCaluteUtils.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/TALvUserData.h"

namespace {

// Rounds a fraction up: a ratio of 0.5 and a value of 5 make 2.5, which becomes 3.
int64_t Scaled(float ratio, int64_t value) { return CeilToLong(ratio * static_cast<float>(value)); }

// Argument 0 is the ratio and argument 1 the least amount given: a ratio of 0.5 on an income of
// 150 makes 75, so a lower limit of 100 wins.
int64_t OfflineIncome(const TextList& arguments) {
  return std::max(Scaled(FloatAt(arguments, 0), GameDataMgr::_AffectUserData()->perMinOnlineOrder()),
                  LongAt(arguments, 1));
}

int64_t AgencyLevelShare(const TextList& arguments) {
  return std::max(Scaled(FloatAt(arguments, 0), GameDataMgr::_TALvUserData()->lv()), LongAt(arguments, 1));
}

const CountCaluteUtils::Formulas kFormulas{{EGoodsCountType::OfflineMultiple, &OfflineIncome},
                                           {EGoodsCountType::TALvRatioAndLowerLimit, &AgencyLevelShare}};

}  // namespace
