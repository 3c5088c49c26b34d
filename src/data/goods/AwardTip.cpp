/*
 * Hands the awards and the closing action to the opener that the dialog has installed.
 */
#include "data/goods/AwardTip.h"

void ShowAwardTip(const std::vector<GoodsItem>& awards, Action<> onClosed) {
  if (awardTipOpener) awardTipOpener(awards, std::move(onClosed));
}
