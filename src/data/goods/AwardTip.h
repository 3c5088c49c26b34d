#pragma once

#include "data/goods/GoodsItem.h"

// Opens the dialog that shows the player what was just granted.
void ShowAwardTip(const std::vector<GoodsItem>& awards);
// The dialog fills this in when the program loads.
inline void (*awardTipOpener)(const std::vector<GoodsItem>& awards) = nullptr;
