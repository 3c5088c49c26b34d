/*
 * Answers what a guide's level is worth, what it costs and whether it can be reached, and groups
 * the guides by tag. The level questions all start from the row found by GetCfgByLevel, and a
 * missing row gives an empty cost or a refusal. The cost list feeds the bag check in
 * CanReachLevel, which in turn decides whether a guide can be compounded. The file also lends its
 * property names to the store table through a hook.
 */
#include "tourguides/model/TGCfgs.h"

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameSettings.h"
#include "data/conditions/ConditionHelper.h"
#include "data/goods/InBagItemUserData.h"
#include "hall/model/LevelRows.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideTuning.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER_TABLE(TGCfgs, 460)

namespace {
// The constant exists for its initializer: the comma expression installs the hook during static
// initialization and then yields true. The hook returns nullopt for text that names no guide
// property.
const bool kPropertyNamesHooked = (
    TAStoreCfgs::propertyName = [](const std::string& type) -> std::optional<std::string> {
      const auto property = ParseEnum<ETGPropertyType>(type);
      if (!property) return std::nullopt;
      return TGCfgs::ConvertETGPropertyTypeTypeToStr(*property);
    },
    true);
}  // namespace

int64_t TGLevelItem::GetProperty(ETGPropertyType type) const {
  switch (type) {
    case ETGPropertyType::Property1:
      return Property1;
    case ETGPropertyType::Property2:
      return Property2;
    case ETGPropertyType::Property3:
      return Property3;
  }
  return 0;
}

int64_t TGLevelItem::GetTGScore() const {
  // The sum is scaled and rounded up. With a rate of 0.5 and properties 1, 2 and 2, 2.5 becomes 3.
  return CeilToLong(ToFloat(Tuning<TourGuideTuning>()->TGScoreRate) *
                    static_cast<float>(Property1 + Property2 + Property3));
}

bool TGCfgsItem::HasTag(ETGTags tag) const { return Contains(Tags, EnumName(tag)); }

Shared<TGLevelItem> TGCfgsItem::GetCfgByLevel(int64_t level) const { return LevelRows::Find(TGLevel, level); }

int64_t TGCfgsItem::GetMaxLevel() const { return LevelRows::MaxLevel(TGLevel); }

std::vector<GoodsItem> TGCfgsItem::GetTargetLvConsume(int64_t level) const {
  const auto row = GetCfgByLevel(level);
  if (!row) return {};
  // The experience entry is added even when ExpCount is 0, so an existing row never gives an empty
  // list.
  std::vector<GoodsItem> cost{{GoodsID::ID_TGEXP, row->ExpCount}};
  for (const GoodsItem& goods : row->UpLvConsume) cost.push_back(goods.ConvertToNoneCountType());
  return cost;
}

std::optional<GoodsItem> TGCfgsItem::GetTargetLvDebris(int64_t level) const {
  for (const GoodsItem& goods : GetTargetLvConsume(level)) {
    if (goods.GoodsID.starts_with("goods_guide_TG")) return goods;
  }
  return std::nullopt;
}

bool TGCfgsItem::CanReachLevel(int64_t level) const {
  const auto row = GetCfgByLevel(level);
  // The row is tested first, because the conditions are read through it. Without that test a
  // missing level would also have an empty cost.
  return row && ConditionHelper::IsMeetConditions(row->UpLvCond) &&
         GameDataMgr::_InBagItemUserData()->CheckConsum(GetTargetLvConsume(level));
}

// Recruiting is treated as reaching level 1, so the row for level 1 holds its price and
// conditions.
bool TGCfgsItem::CheckCanCompound() const { return !GameDataMgr::_TGUserData()->TGIsRecruit(ID) && CanReachLevel(1); }

void TGCfgs::InitCfgByTag() {
  for (const auto& guide : datas) {
    for (const std::string& name : guide->Tags) {
      // A guide with several tags is listed under each of them, in table order. Names that are no
      // ETGTags value are skipped.
      if (const auto tag = ParseEnum<ETGTags>(name)) m_RowsByTag[*tag].push_back(guide);
    }
  }
}

TGCfgs::Rows TGCfgs::GetCfgByTag(ETGTags tag) const { return _TryGetValueSafely(m_RowsByTag, tag); }

std::string TGCfgs::ConvertETGPropertyTypeTypeToStr(ETGPropertyType type) {
  switch (type) {
    case ETGPropertyType::Property1:
      return _ToLanguage("Common_TGProperty_1001");
    case ETGPropertyType::Property2:
      return _ToLanguage("Common_TGProperty_1002");
    case ETGPropertyType::Property3:
      return _ToLanguage("Common_TGProperty_1003");
  }
  Log::w("TravelRouteCfgs", MString::Format("未处理的类型:{0}", type));
  return "";
}

std::string TGCfgs::GetTGPropertyTypeIconRes(ETGPropertyType type) {
  switch (type) {
    case ETGPropertyType::Property1:
      return "TourGuide_Knowledge_Icon";
    case ETGPropertyType::Property2:
      return "TourGuide_Eloquence_Icon";
    case ETGPropertyType::Property3:
      return "TourGuide_PhysicalStrength_Icon";
  }
  return "";
}
