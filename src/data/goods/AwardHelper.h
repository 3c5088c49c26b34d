#pragma once

#include "data/goods/GoodsItem.h"

// Puts awards into the bag, without showing anything.
namespace AwardHelper {
// False when the bag refuses it.
bool GetAward(const GoodsItem& award);
// Grants each in turn, also after a refusal; true when at least one was accepted.
bool GetAwards(const std::vector<GoodsItem>& awards);

// True when the list grants nothing.
bool IsNull(const std::vector<GoodsItem>& awards);
// Rich text: an icon and a count, such as "<Sprite=Cash_icon/>+120".
std::string ConvertToString(const GoodsItem& award);
// One text for each award, or for each goods with its counts summed.
std::vector<std::string> ConvertToMsgListByConfig(const std::vector<GoodsItem>& awards);
std::vector<std::string> ConvertToMsgListByGoods(const std::vector<GoodsItem>& awards);
// Those two lists, each joined into a line.
std::string GetAwardsString(const std::vector<GoodsItem>& awards);
std::string GetAwardsMessage(const std::vector<GoodsItem>& awards);
}  // namespace AwardHelper
