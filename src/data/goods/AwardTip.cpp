#include "data/goods/AwardTip.h"

void ShowAwardTip(const std::vector<GoodsItem>& awards) {
  if (awardTipOpener) awardTipOpener(awards);
}
