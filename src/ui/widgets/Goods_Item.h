#pragma once

#include "data/DataEvents.h"
#include "data/goods/GoodsItem.h"

class KVImage;
class KVText;
struct OnBagGoodsItemCountChangedArgs;

// `<GoodsTile>`: a goods in its row's own colours, with its count. Unlike a slot it has no tip and takes no taps.
class Goods_Item : public Component {
  COMPONENT(Goods_Item, Component, m_BgImg, m_BorderImg, m_TagImg, m_Icon, m_RoleIcon, m_RoleIconMask, m_Amount)

 public:
  // Draws at once.
  void Init(const IGoods& newGoods);
  void RefreshUI();

  void OnEnabled() override;
  void OnDisabled() override;

  std::optional<GoodsItem> goods;
  Shared<InBagItemCfgsItem> cfg;

 private:
  void OnBagChanged(const OnBagGoodsItemCountChangedArgs& change);

  Ref<KVImage> m_BgImg, m_BorderImg, m_TagImg, m_Icon, m_RoleIcon;
  Ref<Node> m_RoleIconMask;
  Ref<KVText> m_Amount;
};
