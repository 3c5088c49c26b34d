#include "hud/FBtn_Money.h"

#include "hall/scene/hall/Slot_ViewHall_Till.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/scene/ScenesNavigation.h"

REGISTER(FBtn_Money)

void FBtn_Money::OnEnabled() {
  Base::OnEnabled();
  Slot_ViewHall_Till::onMoneyCollected.Add(Bind(this, &FBtn_Money::OnTillCollected));
}

void FBtn_Money::OnDisabled() {
  Base::OnDisabled();
  Slot_ViewHall_Till::onMoneyCollected.RemoveOwnedBy(this);
}

void FBtn_Money::OnTillCollected(int64_t amount, Vector3 start) {
  // Staff go on collecting behind a popup, and the coins would fly across it.
  const bool isInSight = ScenesNavigation::IsFocused(EGameView::View_Hall) && !UIMgr::Instance()->HaveAnyPop();
  if (isInSight) FlyMoneyToUI(amount, start);
}

void FBtn_Money::FlyMoneyToUI(int64_t count, Vector3 start, const std::string& clipName, Action<> callback) {
  FlyCollectFx(count, start, "CashCollect_FX_Variant", clipName, std::move(callback));
}

Ref<Node> FBtn_Money::GetMoveTarget() const { return m_KVImg_Icon->node(); }
