/*
 * Runs the store's window and the handing over of goods bought or earned in it. A tab change comes
 * through onValueChanged to PageSelect, which turns the page. HandOver is static, so it also works
 * after the store has closed: it grants the goods, opens a notice, and starts the flight to the
 * counters when that notice closes.
 */
#include "store/screens/Pop_Store.h"

#include "data/goods/AwardHelper.h"
#include "phone/TopGoodsItem.h"
#include "store/screens/Pop_AwardGetTip.h"
#include "ui/hud/FlyIn.h"
#include "ui/screens/PageGroup.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/TableBtnsGroup.h"

REGISTER(Pop_Store)

Ref<Pop_Store> Pop_Store::Open() { return PopMgr::Instance()->Open<Pop_Store>(); }

void Pop_Store::HandOver(const std::vector<GoodsItem>& goods, const Ref<Node>& source, bool alsoFliesToHud) {
  // Frozen, so that the notice shows what was paid.
  std::vector<GoodsItem> paid;
  for (const GoodsItem& each : goods) paid.push_back(each.ConvertToNoneCountType());
  // Granted before the notice opens, so that the goods don't depend on how or when it is closed.
  AwardHelper::GetAwards(paid);

  const auto flyToCounters = [paid, source](const Ref<Pop_AwardGetTip>&) {
    // Looked up at closing time, since the store or the source node may have gone while the notice
    // was open.
    const auto store = PopMgr::Instance()->FindActive<Pop_Store>();
    if (!store || !source) return;
    for (const GoodsItem& each : paid) store->ShowItemAnim(each.GoodsID, source->Position());
  };
  Pop_AwardGetTip::Open(Pop_AwardGetTipOpenArgs{paid})
      ->SetIsFlyAwardToUI(alsoFliesToHud)
      .SetOnCloseCallBack(flyToCounters);
}

void Pop_Store::TableBtnSelect(int index) { m_TableGroup->SelectIndex(index, true); }
void Pop_Store::PageSelect(int index) { m_PageGroup->ShowPageIndex(index); }

void Pop_Store::ShowItemAnim(const std::string& goodsId, Vector3 start) {
  if (goodsId == GoodsID::ID_Diamond) {
    topDiamond->FlyCollectFx_Static(0, start, goodsId, "DiamondCollect_FX_Variant", kResourceCollectClip);
  } else if (goodsId == GoodsID::ID_Money) {
    topMoney->FlyCollectFx_Static(0, start, goodsId, "CashCollect_FX_Variant", kResourceCollectClip);
  }
}

void Pop_Store::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_TableGroup->onValueChanged.Add(Bind(this, &Pop_Store::PageSelect));
  // Only the first opening picks page 0. Later openings of the same object keep the page that was
  // showing.
  if (!std::exchange(isOpened, true)) PageSelect(0);
}

void Pop_Store::OnClosed() {
  Base::OnClosed();
  m_OnClose();
}
