#include "data/goods/AwardTip.h"

#include "core/NotBuilt.h"

void ShowAwardTip(const std::vector<GoodsItem>& awards) {
  std::string goods;
  for (const GoodsItem& award : awards) goods += fmt::format(" {} x{}", award.GoodsID, award.Count());
  NotBuilt("Pop_AwardGetTip" + goods);
}
