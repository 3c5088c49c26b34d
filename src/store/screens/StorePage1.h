#pragma once

#include "ui/screens/PageGroup.h"

class CustomImageText;
class Goods_Item;
class KVImage;
class KVText;
class RedDot;
class UIButton;
struct ItemPoolItem;
struct StoreUserDataExcArgs;

// One offer of the day. It has a price, or else it is free once and then given for ads.
class StoreItem_exchange : public Component {
  COMPONENT(StoreItem_exchange, Component, m_Name, m_Goods, m_Price, m_PricePlate, m_RedDot, m_Button)

 public:
  void SetData(const Shared<StoreUserDataExcArgs>& entry);
  void UpdateUI();
  void Btn_Click();
  void OnCreated() override;

 private:
  // The row may be gone.
  static void GetAward(const ItemPoolItem& offer, const Shared<StoreUserDataExcArgs>& entry,
                       const Ref<StoreItem_exchange>& row);
  bool HasFreeClaim() const;
  std::string PriceText() const;
  void Buy();
  void WatchAd();

  Ref<KVText> m_Name;
  Ref<Goods_Item> m_Goods;
  Ref<CustomImageText> m_Price;
  Ref<KVImage> m_PricePlate;
  Ref<RedDot> m_RedDot;
  Ref<UIButton> m_Button;
  Shared<StoreUserDataExcArgs> m_userDataExcArgs;
  Shared<ItemPoolItem> m_cfgItem;
};

// The store's page with the two lists of offers. It shows as many of each as the template has rows for.
class StorePage1 : public PageBase {
  COMPONENT(StorePage1, PageBase, dailyList, tgList)

 public:
  void Open() override;
  void RefreshUI();

 private:
  std::vector<Ref<StoreItem_exchange>> dailyList, tgList;
  std::vector<Shared<StoreUserDataExcArgs>> m_DailyEntries, m_TGEntries;
};

// A spare page of the store: it is empty, and no tab leads to it.
class StorePage2 : public PageBase {
  COMPONENT(StorePage2, PageBase)
};
