#pragma once

#include "data/goods/GoodsItem.h"

struct PayConsumeResult {
  bool PaySuc = false;
  int64_t NeedCount = 0;  // What the bag lacks.
};

// Checks costs against the bag, takes them, and puts them into words. Each cost of a list counts by itself, even when
// two name the same goods; Purse::Pay is the all-or-nothing way.
namespace ConsumeHelper {

bool CheckConsume(const std::string& goodsId, int64_t amount);
bool CheckConsume(const IGoods& cost);
bool CheckConsume(const std::vector<GoodsItem>& costs);
bool CheckConsume(const std::vector<GoodsItem>& costs, std::vector<GoodsItem>& unmet);

// Only checks unless `pay` is set.
PayConsumeResult PayConsome(const IGoods& cost, bool pay);
// Pays every cost that it can. `results` gets one entry for each, in order.
bool PayConsomes(const std::vector<GoodsItem>& costs, std::vector<PayConsumeResult>& results);

// These say what the bag lacks, and are empty when it lacks nothing. ConvertToString warns of that.
std::string ConvertToBagItemNotEnoughString(const IGoods& cost);
std::string ConvertToString(const IGoods& cost, const std::string& defaultText = "");
// One text that names all the costs; none for no costs.
std::vector<std::string> ConvertToString(const std::vector<GoodsItem>& costs);
// Icon and amount of each cost, coloured by whether the bag covers it.
std::vector<std::string> ConvertToString2(const std::vector<GoodsItem>& costs);
std::string ConvertToBagString(const IGoods& cost, bool isBigNumber);

// True for a count that is empty or "0".
bool IsNull(const IGoods& cost);

}  // namespace ConsumeHelper
