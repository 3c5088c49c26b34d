#include "hud/GoodsCounter.h"

#include "core/ExtendMethods.h"
#include "data/goods/Bag.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "store/model/StoreSysIDs.h"
#include "store/screens/Pop_Store.h"
#include "ui/Widgets.h"
#include "ui/screens/TopResCT.h"

void GoodsAmountLabel::Show(const Ref<KVText>& label, const std::string& goodsId) {
  const std::string amount = std::to_string(Bag::GetGoods(goodsId)->Count());
  // A count that is still running would end on an amount that is out of date.
  m_Counting.Kill();
  if (std::exchange(_Synced, true)) {
    m_Counting = _TweenTextNumber(label, label->text, amount);
  } else {
    label->SetText(amount);
  }
}

void OpenStoreFromCounter() {
  if (!SystemUnlockHelper::CheckIsUnlock(SysID::FBtn_Shop, true)) return;
  // The store has counters of its own, so a bar that a popup has lifted makes way until it closes.
  const Ref<TopResCT> bar = TopResCT::ins();
  const bool wasLifted = bar && bar->IsLifted();
  if (wasLifted) bar->RecoverTopGroupOrder();
  Pop_Store::Open()->SetOnClose([wasLifted] {
    if (wasLifted) TopResCT::LiftAbovePopups();
  });
}
