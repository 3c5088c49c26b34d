#pragma once

#include "ui/screens/PageGroup.h"

class Animator;
class DisplayObjectGroup;
class Goods_Item;
class KVText;
class UIButton;
class UIGrayCT;
struct ShopAdsAwardCfgsItem;

// One gift of the ladder, with the stretch of road that leads on to the next.
class StoreAdsAwardItem : public Component {
  COMPONENT(StoreAdsAwardItem, Component, m_IndexText, m_Name, m_Goods, m_Button, m_Gray, m_displayGroup, m_Anim,
            m_RoadGrayObj, m_RoadBuleObj)

 public:
  void SetData(int index, const Shared<ShopAdsAwardCfgsItem>& gift, int64_t adCount);
  // Redraws for the ads watched so far.
  void UpdateAdsAdd();
  void Btn_Click();

  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Node> m_RoadGrayObj, m_RoadBuleObj;

 private:
  Ref<KVText> m_IndexText, m_Name;
  Ref<Goods_Item> m_Goods;
  Ref<UIButton> m_Button;
  Ref<UIGrayCT> m_Gray;
  Ref<DisplayObjectGroup> m_displayGroup;
  Ref<Animator> m_Anim;
  Shared<ShopAdsAwardCfgsItem> m_cfgItem;
  int m_Index = 0;
  bool canGet = false;
};

// The store's page with the ladder of gifts, which open one by one as the player watches ads on one day.
class StorePage3 : public PageBase {
  COMPONENT(StorePage3, PageBase, m_LeftPattern, m_RightPattern, m_Content, m_NowAdCountText)

 public:
  void Open() override;

 private:
  void BuildLadder(int64_t adCount);

  Ref<StoreAdsAwardItem> m_LeftPattern, m_RightPattern;
  Ref<Node> m_Content;
  Ref<KVText> m_NowAdCountText;
  std::vector<Ref<StoreAdsAwardItem>> itemList;
  bool isInit = false;
};
