#include "hud/FBtn_Diamond.h"

#include "ui/Widgets.h"
#include "ui/hud/HudCounters.h"

REGISTER(FBtn_Diamond)

namespace {

void FlyDiamondsToCounter(Vector3 start) {
  if (const Ref<FBtn_Diamond> diamonds = FBtn_Diamond::Instance()) diamonds->FlyDiamondToUI(0, start);
}
const bool kDiamondCounterHooked = (HudCounters::flyDiamonds = &FlyDiamondsToCounter, true);

}  // namespace

void FBtn_Diamond::FlyDiamondToUI(int64_t count, Vector3 start, const std::string& clipName, Action<> callback) {
  FlyCollectFx(count, start, "DiamondCollect_FX_Variant", clipName, std::move(callback));
}

Ref<Node> FBtn_Diamond::GetMoveTarget() const { return m_KVImg_Icon->node(); }
