#pragma once

#include "data/goods/GoodsItem.h"
#include "ui/screens/PopBase.h"

class GoodsTemplete;

// Offers goods, once, for switching notifications on. They are paid when it closes after a visit to the settings.
class Pop_OpenNotification : public PopBase {
  COMPONENT(Pop_OpenNotification, PopBase, Tran_AwardContent, Goods_Templete, UIBtn_Get, UIBtn_Close)

 public:
  static Ref<Pop_OpenNotification> Open();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;

 private:
  void GoToSettings();
  void OnComeBack();

  Ref<Node> Tran_AwardContent;
  Ref<GoodsTemplete> Goods_Templete;
  Ref<UIButton> UIBtn_Get, UIBtn_Close;
  std::vector<Ref<GoodsTemplete>> _goodsTempletes;
  std::vector<GoodsItem> awards;
  bool m_IsGoingtoSetting = false;
};
