#pragma once

#include "ui/screens/PopBase.h"

class GoodsTemplete;

// Offers what online orders have earned: as it is, or doubled for an ad.
class Pop_GetOnlineOrder : public PopBase {
  COMPONENT(Pop_GetOnlineOrder, PopBase, m_ImgTxt_IllTip, m_Goods_Templete, m_UIBtn_Get, m_UIBtn_ADGet)

 public:
  static Ref<Pop_GetOnlineOrder> Open();
  void Init(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;

  Action<> m_OnClose;

 private:
  void WatchAd();
  void Take(bool isDouble);

  Ref<CustomImageText> m_ImgTxt_IllTip;
  Ref<GoodsTemplete> m_Goods_Templete;
  Ref<UIButton> m_UIBtn_Get, m_UIBtn_ADGet;
};
