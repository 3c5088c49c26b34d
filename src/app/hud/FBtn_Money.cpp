/*
 * Starts the cash collect effect for the money button and gives its icon's node as the move
 * target.
 */
#include "app/hud/FBtn_Money.h"

#include "ui/Widgets.h"

REGISTER(FBtn_Money)

void FBtn_Money::FlyMoneyToUI(int64_t count, Vector3 start, const std::string& clipName, Action<> callback) {
  FlyCollectFx(count, start, "CashCollect_FX_Variant", clipName, std::move(callback));
}

Ref<Node> FBtn_Money::GetMoveTarget() const { return m_KVImg_Icon->node(); }
