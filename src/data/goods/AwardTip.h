#pragma once

#include "data/goods/GoodsItem.h"
#include "engine/base/Action.h"

// Opens the dialog that shows the player what was just granted; `onClosed` runs once the player has closed it (at once
// where no scene is loaded). A dialog still open with an earlier award keeps its action when none is given here.
void ShowAwardTip(const std::vector<GoodsItem>& awards, Action<> onClosed = {});
// The dialog fills this in when the program loads.
inline void (*awardTipOpener)(const std::vector<GoodsItem>& awards, Action<> onClosed) = nullptr;
