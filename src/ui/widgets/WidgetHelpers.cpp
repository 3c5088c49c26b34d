/*
 * Small helpers for widgets: making and dropping nodes, placing tips and reading goods.
 */
#include "ui/widgets/WidgetHelpers.h"

#include "data/goods/GoodsItem.h"
#include "engine/render/Camera.h"
#include "engine/templates/Template.h"

void Discard(const Ref<Node>& node) {
  if (!node) return;
  node->SetActive(false);
  Destroy(node);
}

Ref<Node> InstantiateFrom(const BundleName& bundle, const std::string& name, const Ref<Node>& parent) {
  const auto pattern = AssetBundleMgr::Instance()->LoadAsset<Template>(bundle, name);
  return pattern ? pattern.Instantiate(parent) : nullptr;
}

void OpenTowardsScreenMiddle(const Ref<Node>& tip, const Ref<Node>& target) {
  const Vector2 offset = Vector2(target->Position()) - Camera::VisibleRect().Center();
  // A target right of and above the centre, offset (200, 100), gives pivot (1, 1): the tip hangs
  // by its top right corner and reaches left and down.
  tip->SetPivot({offset.x > 0 ? 1 : 0, offset.y > 0 ? 1 : 0});
  tip->SetAnchoredPosition({0, 0});
}

GoodsItem CopyOfGoods(const IGoods& goods) {
  const auto* item = dynamic_cast<const GoodsItem*>(&goods);
  // Other kinds of goods are reduced to their id and count.
  return item ? *item : GoodsItem(goods.GetGoodsID(), goods.GetGoodsCount());
}

bool HasCount(const IGoods& goods) {
  const std::string count = goods.GetGoodsCount();
  // Compares text and works nothing out, so a formula counts whatever it would come to.
  return !count.empty() && count != "0";
}
