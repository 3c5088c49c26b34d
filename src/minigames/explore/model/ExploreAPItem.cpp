/*
 * Holds an amount of a guide property either as a plain number or as a count rule with arguments,
 * and `Count` settles which applies whenever the amount is asked for.
 */
#include "minigames/explore/model/ExploreAPItem.h"

#include "core/EngineExtensions.h"

ExploreAPItem::ExploreAPItem(ETGPropertyType property, int64_t count)
    : ActionType(EnumName(property)), GoodsCount(count), CountType(EnumName(EGoodsCountType::None)) {}

ExploreAPItem::ExploreAPItem(ETGPropertyType property, const std::string& count)
    : ExploreAPItem(property, ToLong(count)) {}

ExploreAPItem::ExploreAPItem(ETGPropertyType property, const std::vector<std::string>& arguments,
                             EGoodsCountType countType)
    : ActionType(EnumName(property)) {
  // With None the arguments are dropped: CountType stays empty, so `Count` falls back to
  // GoodsCount, which is still 0.
  if (countType == EGoodsCountType::None) return;
  CountType = EnumName(countType);
  Value = arguments;
}

int64_t ExploreAPItem::Count() const {
  // A default item has an empty CountType and one made from a number has the text of None; both
  // mean a plain number.
  const bool isFixed = CountType.empty() || CountType == EnumName(EGoodsCountType::None);
  return isFixed ? GoodsCount : CountCaluteUtils::GetCount(CountType, Value);
}

std::string ExploreAPItem::GetIconResName() const {
  const auto property = GetProperty();
  return property ? TGCfgs::GetTGPropertyTypeIconRes(*property) : "";
}

std::string ExploreAPItem::GetGoodsName() const {
  const auto property = GetProperty();
  return property ? TGCfgs::ConvertETGPropertyTypeTypeToStr(*property) : "";
}
