#pragma once

#include "store/model/StoreDialogs.h"
#include "ui/screens/PopBase.h"

class GoodsTemplete;
class Grid;

// A cell of the pool: one goods, or an empty place.
class Sol_GoodsPool : public Component {
  COMPONENT(Sol_GoodsPool, Component, m_Slot)

 public:
  void Show(const std::string& goodsId);

 private:
  Ref<GoodsTemplete> m_Slot;
};

// Shows every goods that a draw can give.
class Pop_GoodsPool : public PopBase {
  COMPONENT(Pop_GoodsPool, PopBase, m_KVTxt_Title, m_Tran_View, m_Grid, m_CellPattern)

 public:
  static Ref<Pop_GoodsPool> Open(const OpenData& data = {});

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  void FitView();

  Ref<KVText> m_KVTxt_Title;
  Ref<Node> m_Tran_View;
  Ref<Grid> m_Grid;
  Ref<Sol_GoodsPool> m_CellPattern;
  std::vector<Ref<Sol_GoodsPool>> m_Cells;
  Pop_GoodsPoolOpenArgs m_Args;
};
