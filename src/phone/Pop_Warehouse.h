#pragma once

#include "data/DataEvents.h"
#include "ui/screens/PopBase.h"

class GoodsTemplete;
class InBagItemUserDataArgs;
class ScrollView;
struct OnBagGoodsItemCountChangedArgs;

// Everything in the bag that is meant to be seen, kept current while it is open.
class Pop_Warehouse : public PopBase {
  COMPONENT(Pop_Warehouse, PopBase, m_Scrr_Items, m_Goods_Templete, m_UIBtn_Close, m_Tran_Empty)

 public:
  static Ref<Pop_Warehouse> Open();
  static bool CheckGoodsCanShow(const std::string& goodsId);

  void Init(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  // False when the entry is empty or not meant to be seen.
  bool AddGoodsToShow(const InBagItemUserDataArgs& entry);
  void RefreshTargetGoodsUI(const std::string& goodsId);
  Ref<GoodsTemplete> FindTargetIdGoods(const std::string& goodsId) const;

 private:
  void OnBagChanged(const OnBagGoodsItemCountChangedArgs& change);

  Ref<ScrollView> m_Scrr_Items;
  Ref<GoodsTemplete> m_Goods_Templete;
  Ref<UIButton> m_UIBtn_Close;
  Ref<Node> m_Tran_Empty;
  std::vector<Ref<GoodsTemplete>> m_GoodsTempleteL;
};
