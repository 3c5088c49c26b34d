/*
 * Lists the facilities under delivery, with a running countdown and an ad that ends the wait. On
 * each refresh the popup takes the ids from the observer's equipIDL, and a delivery status event
 * leads to the same refresh. The cells read their remaining time from the saved data, so nothing
 * about a delivery is kept here except the id. The listener added in Init is taken off again in
 * OnRecycled.
 */
#include "hall/screens/Pop_Deliver.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "core/Tools.h"
#include "data/GameDataMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/model/HallEvents.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/observers/ViewEquipDeliverObServer.h"
#include "store/model/AdsPlayMgr.h"
#include "ui/Widgets.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GlidingBar.h"

REGISTER(Sol_EquipDeliver)
REGISTER(Pop_Deliver)

namespace {

void DeliverNow(const std::string& facilityId) {
  // The delivery moment is moved to the present server time, so no wait is left. This comes before
  // the view is shown.
  GameDataMgr::_ViewEquipUserData()->SetEquipDeliverTime(facilityId, TimeHelper::GetServerTime());
  PopMgr::Instance()->CloseAll();
  const bool isOutside = GameDataMgr::ViewEquipCfgs()->GetConfig(facilityId)->IsOutside();
  BaseSceneNode::FocusView(isOutside ? EGameView::View_Main : EGameView::View_Hall);
}

}  // namespace

void Sol_EquipDeliver::Init(const std::string& facilityId) {
  id = facilityId;
  SetOnClick(m_UIBtn_AD, Bind(this, &Sol_EquipDeliver::OfferAd));
  const int64_t lv = GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(id);
  const auto level = GameDataMgr::ViewEquipCfgs()->GetConfig(id)->GetTargetLvCfg(lv);
  if (!level) return;

  m_KVTxt_Name->SetText(_ToLanguage(level->NameID));
  m_KVImg_Icon->SetSprite(LoadSprite(ABNames::equip, level->ItemIcon));
  m_Bar->Reset();
  StartRoutine("CountDown", CountDown(level->DeliverSecond));
}

// The full wait is fixed when the routine starts, while the time left is read anew on every pass,
// so a changed delivery time shows at the next tick. With 60 seconds in all and 45 left, the bar
// gets Advance(45, 60).
Routine Sol_EquipDeliver::CountDown(int64_t secondsInAll) {
  while (true) {
    const int64_t secondsLeft = GameDataMgr::_ViewEquipUserData()->GetEquipData(id)->DeliverSecondsLeft();
    m_KVTxt_Time->SetText(Tools::FormatTime1(secondsLeft, true));
    m_Bar->Advance(secondsLeft, secondsInAll);
    co_await WaitSeconds(1);
  }
}

// The id goes with the ad, because this cell may show another delivery by the time it ends.
void Sol_EquipDeliver::OfferAd() {
  AdsPlayMgr::Reward()->Play([facilityId = id] { DeliverNow(facilityId); }, EADReson::立刻送达设施);
}

Ref<Pop_Deliver> Pop_Deliver::Open() { return PopMgr::Instance()->Open<Pop_Deliver>(); }

void Pop_Deliver::Init(const OpenData&) {
  MEventCentre::AddListener(this, MEventType::OnViewEquipDeliverStatusChangedArgs,
                            Bind(this, &Pop_Deliver::OnDeliveryChanged));
}

void Pop_Deliver::OnRecycled() { MEventCentre::RemoveListener(this); }

void Pop_Deliver::RefreshUI(const OpenData&) {
  const std::vector<std::string> ids = GameObserverMgr::Instance()->Get<ViewEquipDeliverObServer>()->equipIDL;
  m_Tran_Empty->SetActive(ids.empty());
  // The callback holds its own copy of the ids, so it stays valid after this method returns, and
  // its indexes keep matching the count given here.
  m_TV_List->Show<Sol_EquipDeliver>(static_cast<int>(ids.size()),
                                    [ids](Sol_EquipDeliver& cell, int index) { cell.Init(ids.at(index)); });
}
