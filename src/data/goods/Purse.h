#pragma once

#include "data/conditions/Condition.h"
#include "data/goods/GoodsItem.h"

// What came of a payment. A refusal names its reason in the player's words; the caller decides where to show it.
struct PayResult {
  bool paid = false;
  std::string shortId;  // The first goods that the bag lacks, if that was the reason.
  int64_t shortfall = 0;
  std::string reason;  // Empty when paid, or when the buyer called the payment off.

  explicit operator bool() const { return paid; }
};

// The one way to pay for something and the one way to be given something. Nothing else changes what the bag holds.
namespace Purse {

// Runs after every check and before the bag is charged; false calls the payment off.
using Claim = std::function<bool()>;

// Whether the conditions hold and the bag covers the cost. Lines of one goods add up; formulas are read now.
PayResult Check(const std::vector<GoodsItem>& cost, const std::vector<Condition>& conditions = {});
// Checks, then takes the whole cost or none of it. The price is the one that was checked, whatever the claim moves.
PayResult Pay(const std::vector<GoodsItem>& cost, const std::vector<Condition>& conditions = {},
              const Claim& claim = {});
PayResult Pay(const std::string& goodsId, int64_t amount);

// Puts each line into the bag, also after a refusal; true when at least one was accepted. A line that would pass the
// storage limit is refused whole.
bool Grant(const std::vector<GoodsItem>& goods);
bool Grant(const std::string& goodsId, int64_t amount);

// What refills by itself (the leaflets, the explore power) is set whole, and announced even when it stays the same.
// Refused below 0 or above the storage limit.
bool SetAmount(const std::string& goodsId, int64_t amount);
// Back to the goods' starting amount, as the start-up does with the leaflets before the first tutorial ends.
bool SetToDefault(const std::string& goodsId);

}  // namespace Purse
