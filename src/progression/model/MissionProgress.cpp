/*
 * Settles a claim in two steps: TryMarkClaimed sets the flag, then PayAwards grants the awards and
 * shows them in one tip.
 */
#include "progression/model/MissionProgress.h"

#include "data/goods/AwardTip.h"
#include "data/goods/Purse.h"
#include "ui/UIMgr.h"

bool MissionProgress::TryMarkClaimed(bool isComplete) {
  if (!isComplete || HasClaimAward) {
    // A complete mission gets here only if it was already claimed.
    UIMgr::ShowMessageCenter(isComplete ? "已领取" : "未完成");
    return false;
  }
  HasClaimAward = true;
  return true;
}

void MissionProgress::PayAwards(const std::vector<GoodsItem>& awards) {
  std::vector<GoodsItem> paid;
  for (const GoodsItem& award : awards) {
    // Read once, so the amount granted and the amount shown agree.
    const int64_t count = award.Count();
    Purse::Grant(award.GetGoodsID(), count);
    paid.emplace_back(award.GetGoodsID(), count);
  }
  ShowAwardTip(paid);
}
