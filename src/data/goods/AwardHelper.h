#pragma once

#include "data/goods/GoodsItem.h"

// Puts awards into the bag, without showing anything.
namespace AwardHelper {
// False when the bag refuses it.
bool GetAward(const GoodsItem& award);
// Grants each in turn, also after a refusal; true when at least one was accepted.
bool GetAwards(const std::vector<GoodsItem>& awards);
}  // namespace AwardHelper
