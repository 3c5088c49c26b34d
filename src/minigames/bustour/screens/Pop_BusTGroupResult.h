#pragma once

#include "data/goods/GoodsItem.h"
#include "ui/screens/PopBase.h"

class CurInBusTourGroupDataArgs;
class Sol_BusTourGroupGoods;

// The end of a bus trip: its score, whether the store has a new best, and the contracts and goods it brought in. Taking
// them, once or doubled by an ad, pays the trip out and returns to the street.
class Pop_BusTGroupResult : public PopBase {
  COMPONENT(Pop_BusTGroupResult, PopBase, m_Tran_Award, m_Tran_NoAward, m_KVImg_Score, m_KVTxt_Score, m_Tran_NewBest,
            m_Tran_Goods, m_Tran_GoodsContent, m_GoodsPre, m_Tran_Continue, m_UIBtn_Continue, m_UIBtn_Get,
            m_UIBtn_DoubleGet)
  METHODS(OnStartAnimEnd)

 public:
  static Ref<Pop_BusTGroupResult> Open();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnInAnimEnd() override { OnStartAnimEnd(); }
  void OnStartAnimEnd() { m_StartAnimIsEnd = true; }
  void OnClosed() override;

  const std::vector<GoodsItem>& areadyGetGoodL() const { return m_AreadyGetGoodL; }

  Ref<Node> m_Tran_Award, m_Tran_NoAward;
  Ref<KVImage> m_KVImg_Score;
  Ref<KVText> m_KVTxt_Score;
  Ref<Node> m_Tran_NewBest, m_Tran_Goods, m_Tran_GoodsContent;
  Ref<Sol_BusTourGroupGoods> m_GoodsPre;
  Ref<Node> m_Tran_Continue;
  Ref<UIButton> m_UIBtn_Continue, m_UIBtn_Get, m_UIBtn_DoubleGet;

 private:
  void RefreshResultUI();
  void RefreshGoodsItemUI();
  void Collect(bool doubled, bool showAwards);

  bool m_StartAnimIsEnd = false;
  bool m_Collecting = false;
  Shared<CurInBusTourGroupDataArgs> m_CurInBusTourGroupData;
  std::vector<GoodsItem> m_AreadyGetGoodL;
  std::vector<Ref<Sol_BusTourGroupGoods>> m_GoodsCellL;
};
