/*
 * Supplies the diamond counter with its collect effect and names the icon's node as its move
 * target.
 */
#include "hud/FBtn_Diamond.h"

#include "ui/Widgets.h"

REGISTER(FBtn_Diamond)

void FBtn_Diamond::FlyDiamondToUI(int64_t count, Vector3 start, const std::string& clipName, Action<> callback) {
  FlyCollectFx(count, start, "DiamondCollect_FX_Variant", clipName, std::move(callback));
}

Ref<Node> FBtn_Diamond::GetMoveTarget() const { return m_KVImg_Icon->node(); }
