#pragma once

#include "data/conditions/Condition.h"
#include "data/goods/GoodsItem.h"
#include "data/goods/Purse.h"

// A purchase from a screen: Purse pays, and a refusal floats its reason over the screen and leaves the bag as it was.
class PayHelper {
 public:
  // Runs after every check and before the bag is charged; false calls the purchase off.
  using Claim = Purse::Claim;

  static bool Purchase(const IGoods& cost, const Claim& claim = {});
  static bool Purchase(const std::vector<GoodsItem>& costs, const Claim& claim = {});
  static bool Purchase(const std::vector<GoodsItem>& costs, const std::vector<Condition>& conditions,
                       const Claim& claim = {});

  static bool IsMeetCondition(const std::vector<Condition>& conditions, bool showMessage);
  static bool IsMeetConsume(const std::vector<GoodsItem>& costs, bool showMessage);
  bool IsMeetConditions() const;

  std::vector<GoodsItem> _GoodsItems;
  std::vector<Condition> _Conditions;
  bool showMessage = true;
};
