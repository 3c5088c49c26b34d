#pragma once

#include "data/goods/GoodsItem.h"

// Opens the dialog that shows the player what was just granted.
void ShowAwardTip(const std::vector<GoodsItem>& awards);
