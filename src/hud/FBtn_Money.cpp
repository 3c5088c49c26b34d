#include "hud/FBtn_Money.h"

#include "core/MEventCentre.h"
#include "hall/model/HallEvents.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/hud/HudCounters.h"
#include "ui/scene/ScenesNavigation.h"

REGISTER(FBtn_Money)

namespace {

void FlyMoneyToCounter(Vector3 start) {
  if (const Ref<FBtn_Money> money = FBtn_Money::Instance()) money->FlyMoneyToUI(0, start);
}
const bool kMoneyCounterHooked = (HudCounters::flyMoney = &FlyMoneyToCounter, true);

}  // namespace

// The counter stops hearing when it is disabled, with its other listeners.
void FBtn_Money::OnEnabled() {
  Base::OnEnabled();
  MEventCentre::AddListener(this, MEventType::OnTillMoneyCollectedArgs, Bind(this, &FBtn_Money::OnTillCollected));
}

void FBtn_Money::OnTillCollected(const OnTillMoneyCollectedArgs& collected) {
  // Staff go on collecting behind a popup, and the coins would fly across it.
  const bool isInSight = ScenesNavigation::IsFocused(EGameView::View_Hall) && !UIMgr::Instance()->HaveAnyPop();
  if (isInSight) FlyMoneyToUI(collected.amount, collected.position);
}

void FBtn_Money::FlyMoneyToUI(int64_t count, Vector3 start, const std::string& clipName, Action<> callback) {
  FlyCollectFx(count, start, "CashCollect_FX_Variant", clipName, std::move(callback));
}

Ref<Node> FBtn_Money::GetMoveTarget() const { return m_KVImg_Icon->node(); }
