#include "data/goods/AwardTip.h"

#include "store/screens/Pop_AwardGetTip.h"
#include "ui/UIMgr.h"

void ShowAwardTip(const std::vector<GoodsItem>& awards) {
  // The rules also run where no scene is loaded.
  if (UIMgr::Instance()) Pop_AwardGetTip::Open(Pop_AwardGetTipOpenArgs{awards});
}
