#pragma once

#include "data/goods/GoodsItem.h"
#include "tourguides/model/TGCfgs.h"

// An amount of one guide property, as encounters on an explore map cost and award it.
struct ExploreAPItem {
  ExploreAPItem() = default;
  ExploreAPItem(ETGPropertyType property, int64_t count);
  ExploreAPItem(ETGPropertyType property, const std::string& count);
  ExploreAPItem(ETGPropertyType property, const std::vector<std::string>& arguments, EGoodsCountType countType);

  std::string FID;
  std::string ActionType;  // an ETGPropertyType; the game ignores an item with any other text
  int64_t GoodsCount = 0;
  std::string CountType;
  std::vector<std::string> Value;
  FIELDS(FID, ActionType, GoodsCount, CountType, Value)

  const std::string& GetActionType() const { return ActionType; }
  std::optional<ETGPropertyType> GetProperty() const { return ParseEnum<ETGPropertyType>(ActionType); }
  int64_t Count() const;
  std::string GetGoodsCount() const { return std::to_string(Count()); }
  bool IsEmptyGoods() const { return Count() == 0; }
  std::string GetIconResName() const;
  std::string GetGoodsName() const;
};
