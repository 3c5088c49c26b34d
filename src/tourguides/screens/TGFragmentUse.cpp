// What the goods tip says of a guide's fragments.

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "ui/widgets/GoodsTemplete.h"

namespace {

constexpr const char* kShortColor = "#FF8891";
constexpr const char* kEnoughColor = "#62c5fc";

// For the fragments of a recruited guide: the next level that takes them. Empty for any other goods.
std::string DescribeFragmentUse(const InBagItemCfgsItem& row) {
  if (!row.IsTGDebris()) return {};
  const std::string guideId = TextAt(row.SingleValue, 0);
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(guideId);
  if (!guide || !GameDataMgr::_TGUserData()->TGIsRecruit(guideId)) return {};

  for (int64_t i = GameDataMgr::_TGUserData()->GetTGLv(guideId); i < std::ssize(guide->TGLevel); ++i) {
    const TGLevelItem& level = *guide->TGLevel.at(i);
    const auto cost = std::ranges::find(level.UpLvConsume, row.ID, &GoodsItem::GoodsID);
    if (cost == level.UpLvConsume.end()) continue;
    const int64_t held = GameDataMgr::_InBagItemUserData()->GetAmountById(row.ID);
    return MString::Format(_ToLanguage("Common_1034_F5"), level.Level - 1, level.Level, held, cost->Count(),
                           held < cost->Count() ? kShortColor : kEnoughColor);
  }
  return _ToLanguage("Common_1035");
}

const bool kHooked = (GoodsTemplete::describeSpecialUse = &DescribeFragmentUse, true);

}  // namespace
