/*
 * Rebuilds a list of slots from copies of one prefab, discarding the earlier ones before each
 * fill.
 */
#include "ui/widgets/GoodsItemsGroup.h"

#include "core/Log.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(GoodsItemsGroup)

void GoodsItemsGroup::ClearAllInstances() {
  for (const Ref<GoodsTemplete>& slot : std::exchange(_Rendering, {})) {
    if (slot) Discard(slot->node());
  }
}

void GoodsItemsGroup::AddSlot(const IGoods* goods, bool needsCount) {
  // A null goods skips this check and gets a slot that is never filled, which is the blank one.
  if (goods && needsCount && !HasCount(*goods)) return Log::e("遇到空消耗，跳过");
  const Ref<GoodsTemplete> slot = Instantiate(_AwardPrefab, node());
  slot->SetActive(true);
  if (goods) slot->Init(*goods).RefreshUI();
  _Rendering.push_back(slot);
}
