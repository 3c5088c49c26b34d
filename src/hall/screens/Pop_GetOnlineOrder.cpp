/*
 * Shows the money that online orders have built up and hands it out as it is or, after an ad,
 * doubled. Both buttons end in Take, which books the amount through the hall data and closes the
 * popup. Closing then runs m_OnClose.
 */
#include "hall/screens/Pop_GetOnlineOrder.h"

#include "core/ExtendMethods.h"
#include "data/goods/GoodsItem.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/ViewHallUserData.h"
#include "store/model/AdsPlayMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsTemplete.h"

REGISTER(Pop_GetOnlineOrder)

Ref<Pop_GetOnlineOrder> Pop_GetOnlineOrder::Open() { return PopMgr::Instance()->Open<Pop_GetOnlineOrder>(); }

void Pop_GetOnlineOrder::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Get, Bind(this, [this] { Take(false); }));
  SetOnClick(m_UIBtn_ADGet, Bind(this, &Pop_GetOnlineOrder::WatchAd));
}

void Pop_GetOnlineOrder::RefreshUI(const OpenData&) {
  const auto effects = GameDataMgr::_AffectUserData();
  m_ImgTxt_IllTip->SetText(MString::Format(_ToLanguage("Pop_GetOnlineOrder_1005_F2"), effects->perMinOnlineOrder(),
                                           effects->onlineOrderLimit()));
  const int64_t amount = GameDataMgr::_ViewHallUserData()->CalculateNowOnlineOrderAmount();
  // This amount is worked out for display only; Take passes on just the choice to double.
  m_Goods_Templete->Init(GoodsItem("goods_money", amount)).RefreshUI();
}

void Pop_GetOnlineOrder::OnClosed() {
  Base::OnClosed();
  m_OnClose();
}

void Pop_GetOnlineOrder::WatchAd() {
  AdsPlayMgr::Reward()->Play(Keep(this, [this] { Take(true); }), EADReson::获得双倍网络订单);
}

void Pop_GetOnlineOrder::Take(bool isDouble) {
  int64_t taken = 0;
  GameDataMgr::_ViewHallUserData()->GetNowOnlineOrder(taken, isDouble);
  // An ad can outlast the popup. The money is booked all the same, and only the closing is left
  // out.
  if (!IsDestroyed()) Close();
}
