/*
 * Runs the menu shown over a store's map pin, switching its panels by the store's status: not
 * built, in building, waiting for its check, or built. OnOpen takes the pin and its data from the
 * arguments, and RefreshUI redraws from that data. While the menu is up the real pin is hidden and
 * a UI copy of its building, if it has one, stands in its place; OnClosed shows the pin again, and
 * OnRecycled stops the timer, restores the map zoom and runs the close callback. The countdown
 * timer and the delayed check are both started from RefreshUI.
 */
#include "worldmap/screens/Pop_SpotMenue.h"

#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "data/GameDataMgr.h"
#include "data/conditions/ConditionHelper.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemUserData.h"
#include "data/goods/Purse.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "engine/render/Camera.h"
#include "minigames/explore/model/ExploreService.h"
#include "store/model/AdsPlayMgr.h"
#include "store/model/StoreDialogs.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/reddot/RedDot.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/scene/SceneUIConvertHelper.h"
#include "ui/screens/PopMgr.h"
#include "ui/views/ViewMgr.h"
#include "ui/widgets/ConditionTemplete.h"
#include "ui/widgets/PriceBtnTpl.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapEvents.h"
#include "worldmap/model/WorldMapRedDots.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/WorldMapScene.h"
#include "worldmap/screens/Pop_TAStoreServiceInfo.h"
#include "worldmap/screens/Pop_TAStoreSpotInfo.h"
#include "worldmap/screens/WorldMapOpenArgs.h"

REGISTER(Pop_SpotMenue)

namespace {

// The wait between the first refresh that finds the store in WaiteCheck and the call to Check.
constexpr float kCheckDelay = 2;
constexpr float kRestoreSeconds = 0.5f;

Shared<RouteUserData> RouteData() { return GameDataMgr::_RouteUserData(); }

}  // namespace

Ref<Pop_SpotMenue> Pop_SpotMenue::Open() { return PopMgr::Instance()->Open<Pop_SpotMenue>(); }

// Makes the next speed-up free: SpeedUp then skips the ad, and DrawCountDown leaves this label
// alone, so the ticking doesn't overwrite it. Lasts until a speed-up finishes the building or the
// menu is opened again.
void Pop_SpotMenue::SetGuideFree() {
  isGuideFree = true;
  m_KVTxt_SpeedTime->SetText("免费");
}

Pop_SpotMenue& Pop_SpotMenue::SetOnCloseCall(Action<const Ref<Pop_SpotMenue>&> onCloseCall) {
  m_OnCloseCall = std::move(onCloseCall);
  return *this;
}

// The same building as the build button, offered as a picture with its price.
void Pop_SpotMenue::OpenBuildPop() {
  if (!m_TAStoreCfg) return;
  StoreDialogs::OpenSingleOffer()
      ->SetTitle("Pop_BuildTAStore_1001")
      .SetIllustrationsSprite("ui", "Illu_Sights_BuildStore")
      .SetTip("Pop_BuildTAStore_1002")
      .SetVerConsumeBtn(GoodsItem(GoodsID::ID_Money, m_TAStoreCfg->Price), "Pop_BuildTAStore_1003",
                        Bind(this,
                             [this](Ref<SingleOffer> offer) {
                               // Build checks status, conditions and money by itself; the offer
                               // closes either way, also when Build refused.
                               Build();
                               offer->Close();
                             }))
      .RefreshUI();
}

void Pop_SpotMenue::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_SpotMenue::CloseMenu));
  SetOnClick(m_UIBtn_Spot, Bind(this, &Pop_SpotMenue::GoSpot));
  SetOnClick(m_UIBtn_Service, Bind(this, &Pop_SpotMenue::GoService));
  SetOnClick(m_UIBtn_Explore, Bind(this, &Pop_SpotMenue::GoExplore));
  m_PriceBtn_Build->SetOnClick(Bind(this, &Pop_SpotMenue::Build));
  SetOnClick(m_UIBtn_Speed, Bind(this, &Pop_SpotMenue::SpeedUp));
  SetOnClick(m_UIBtn_Last, Bind(this, [this] { GoNeighbour(m_LastTAStoreID); }));
  SetOnClick(m_UIBtn_Next, Bind(this, [this] { GoNeighbour(m_NextTAStoreID); }));
  // The arguments are ignored, so a change of any store redraws this menu from its own
  // m_TAStoreData. OnRecycled removes the listener.
  MEventCentre::AddListener<OnCommonStringArgs>(this, MEventType::OnTAStoreStatusChanged_Args,
                                                Bind(this, [this](const OnCommonStringArgs&) { RefreshUI(); }));
}

void Pop_SpotMenue::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // The same menu can be opened more than once, so the flags of the last visit are cleared; a
  // left-over m_CheckScheduled would keep ScheduleCheck from starting a check.
  isGuideFree = false;
  m_CheckScheduled = false;
  m_CloseShowRestoreMask = false;
  const auto args = data.As<Common_GeneralArgs>();
  const auto pin = args ? args->_obj.As<Ref<TAStorePoint>>() : nullptr;
  // Opened again over another store: the pin it was open for comes back.
  if (m_TAStorePoint && (!pin || *pin != m_TAStorePoint)) ShowPin();
  // Set only after ShowPin, which works on the pin held until now.
  m_TAStorePoint = pin ? *pin : nullptr;
  if (!m_TAStorePoint) return;
  m_TAStoreCfg = m_TAStorePoint->taStoreCfg();
  m_SecondAreaCfg = m_TAStorePoint->secondAreaCfg();
  m_TAStoreData = m_TAStorePoint->taStoreData();
  m_LastTAStoreID = m_TAStorePoint->lastTAStoreID();
  m_NextTAStoreID = m_TAStorePoint->nextTAStoreID();
  if (m_TAStoreCfg) m_SpotRedDot->ReRegisterReddot(m_TAStoreCfg->ID);
}

void Pop_SpotMenue::RefreshUI(const OpenData&) {
  if (!m_TAStoreData || !m_TAStoreCfg) return;
  PlaceOverPin();
  const ETAStoreStatus status = m_TAStoreData->status();
  m_KVTxt_Name->SetText(GameDataMgr::SpawnAreaCfgs()->GetTAFullName(m_SecondAreaCfg->ID));

  const bool notBuilt = status == ETAStoreStatus::NotBuild;
  m_Tran_Conds->SetActive(notBuilt && !m_TAStoreCfg->TABuildCond.empty());
  if (notBuilt) m_Conds->Show(m_TAStoreCfg->TABuildCond);

  // Signed routes of the area against all routes of the store: with 3 signed of 5, the text gets 3
  // and 5.
  const size_t signedRoutes = RouteData()->GetSecondAreaAllSignRoute(m_SecondAreaCfg->ID).size();
  m_KVTxt_SpotCount->SetText(MString::Format(_ToLanguage("Common_1006_F2"), std::to_string(signedRoutes),
                                             std::to_string(m_TAStoreCfg->TravelRouteCfgs.size())));
  const auto [services, all] = RouteData()->GetTAStoreUnLockServiceProgress(m_TAStoreCfg->ID);
  m_KVTxt_ServiceStar->SetText(MString::Format("{0}/{1}", std::to_string(services), std::to_string(all)));
  m_UIBtn_Last->SetActive(!m_LastTAStoreID.empty());
  m_UIBtn_Next->SetActive(!m_NextTAStoreID.empty() && !notBuilt);
  const bool built = status == ETAStoreStatus::AreadyBuilded;
  m_Tran_Line->SetActive(built);
  m_Tran_BuiltInfo->SetActive(built);
  m_UIBtn_Spot->SetActive(built);
  m_UIBtn_Service->SetActive(built);
  m_UIBtn_Explore->SetActive(built);

  m_Tran_BuildPanel->SetActive(notBuilt);
  if (notBuilt) {
    const bool canMeet = ConditionHelper::IsMeetConditions(m_TAStoreCfg->TABuildCond);
    m_Tran_BuildMask->SetActive(!canMeet);
    // The dot needs both the conditions and the money. With a price of 500, exactly 500 in the bag
    // shows it and 499 doesn't.
    m_KVImg_CanBuildDot->SetActive(canMeet && Bag::Money()->Count() >= m_TAStoreCfg->Price);
    m_PriceBtn_Build->Init("Pop_SpotMenue_1005", GoodsItem(GoodsID::ID_Money, m_TAStoreCfg->Price)).RefreshUI();
  }

  if (status != ETAStoreStatus::InBuilding) {
    TimerMgr::Instance()->Destroy(kTimerKey);
    m_Tran_SpeedPanel->SetActive(false);
  } else {
    m_Tran_SpeedPanel->SetActive(true);
    // RefreshUI can run many times during one building, so a running timer is kept rather than
    // restarted. The first draw fills the text at once, without waiting for a tick; if no time is
    // left by then, the timer is still added and its first tick ends it.
    if (!TimerMgr::Instance()->IsRunning(kTimerKey)) {
      DrawCountDown();
      TimerMgr::Instance()->AddTimerRepeat(kTimerKey, 1, Bind(this, &Pop_SpotMenue::DrawCountDown));
    }
  }

  // m_CheckScheduled tells that the store was waiting for its check during this visit, so the
  // effect shows for a store checked just now and not for one that was already built on opening.
  m_Tran_CheckFinishFX->SetActive(status == ETAStoreStatus::AreadyBuilded && m_CheckScheduled);
  m_Tran_BuildFinishFX->SetActive(status == ETAStoreStatus::WaiteCheck);
  if (status == ETAStoreStatus::WaiteCheck) ScheduleCheck();
}

// The store shows in the menu where its pin stands, as it looks now, and keeps there if the map moves under it.
void Pop_SpotMenue::PlaceOverPin() {
  if (!m_TAStorePoint) return;
  const Ref<Node> pin = m_TAStorePoint->node();
  for (const Ref<Node>& part : {m_Tran_PointMark, m_Tran_TAStoreInfo}) {
    part->SetPosition(pin->Position());
    part->GetComponent<FollowTarget>()->SetTarget(pin, {});
  }
  // Each refresh copies the building anew, as it may look different after a change of status;
  // without this the copies would pile up.
  Discard(m_TABuildGo);
  m_TABuildGo = nullptr;
  if (const Ref<Node>& building = m_TAStorePoint->curBuildObj()) {
    m_TABuildGo = SceneUIConvertHelper::ConvertSceneObjToUIObj(building, m_Tran_TABuildContent);
  }
  pin->SetActive(false);
}

void Pop_SpotMenue::ShowPin() {
  if (m_TAStorePoint && m_TAStorePoint->node()) m_TAStorePoint->node()->SetActive(true);
}

void Pop_SpotMenue::DrawCountDown() {
  if (!m_TAStoreData) return;
  // Held at 0 once the end has passed: an end time of 1000 gives 60 at server time 940 and 0 at
  // 1010.
  const int64_t left = std::max<int64_t>(0, m_TAStoreData->buildEndTime() - TimeHelper::GetServerTime());
  if (!isGuideFree) {
    m_KVTxt_SpeedTime->SetText(MString::Format(_ToLanguage("Pop_SpotMenue_1008_F1"), Tools::FormatTime1(left, true)));
  }
  // Only the ticking stops here. The status isn't touched, and the panels change with the next
  // RefreshUI, such as the one the status event brings.
  if (left < 1) TimerMgr::Instance()->Destroy(kTimerKey);
}

// One check per visit of a finished store: each check announces the store's change, which goals count.
void Pop_SpotMenue::ScheduleCheck() {
  if (m_CheckScheduled) return;
  m_CheckScheduled = true;
  DelayCallAction::Instance()->DelayAction(kCheckDelay, Bind(this, &Pop_SpotMenue::Check));
}

void Pop_SpotMenue::Check() {
  // The status is read again after the delay, since the store may have moved on meanwhile or the
  // menu may now be open over another one.
  if (!m_TAStoreData || m_TAStoreData->status() != ETAStoreStatus::WaiteCheck) return;
  RouteData()->OnTAStoreBuilded({m_TAStoreData->taStoreId()});
  RefreshUI();
  m_Tran_CheckFinishFX->SetActive(true);
}

// Conditions come before payment, so an unmet one costs nothing, and BuildTAStore is reached only
// when the payment went through. Each refusal shows its reason, except a store that is no longer
// NotBuild, which is passed over silently.
void Pop_SpotMenue::Build() {
  if (!m_TAStoreCfg || !m_TAStoreData || m_TAStoreData->status() != ETAStoreStatus::NotBuild) return;
  if (const auto unmet = ConditionHelper::GetNotMeetCondition(m_TAStoreCfg->TABuildCond)) {
    UIMgr::ShowMessageCenter(ConditionHelper::ConvertToString(*unmet, ""));
    return;
  }
  const PayResult paid = Purse::Pay(GoodsID::ID_Money, m_TAStoreCfg->Price);
  if (!paid) {
    const auto money = Bag::Money();
    UIMgr::ShowMessageCenter(MString::Format(_ToLanguage("Common_1008_F3"), money->ItemName(), money->IconRes(),
                                             std::to_string(paid.shortfall)));
    return;
  }
  ReddotMgr::Instance()->MarkReddot(RedDotTypes::SpotBuild_Item, false, m_TAStoreCfg->ID);
  RouteData()->BuildTAStore(m_TAStoreCfg->ID);
  if (m_TAStorePoint) {
    // The pin is updated before RefreshUI, because PlaceOverPin copies the building the pin holds
    // at that moment.
    m_TAStorePoint->InitData();
    m_TAStorePoint->RefreshView();
  }
  RefreshUI();
}

void Pop_SpotMenue::SpeedUp() {
  if (!m_TAStoreData || m_TAStoreData->status() != ETAStoreStatus::InBuilding) return;
  if (isGuideFree) {
    FinishBuildingNow();
    return;
  }
  AdsPlayMgr::Reward()->Play(Keep(this, &Pop_SpotMenue::FinishBuildingNow), EADReson::线路加速建设);
}

// The ad may have ended after the store finished by itself.
void Pop_SpotMenue::FinishBuildingNow() {
  if (!m_TAStoreData || m_TAStoreData->status() != ETAStoreStatus::InBuilding) return;
  // The free speed-up is used up: the label shows the countdown again and the next speed-up takes
  // an ad.
  isGuideFree = false;
  RouteData()->OnTAStoreBuildedWaiteCheck({m_TAStoreData->taStoreId()});
  TimerMgr::Instance()->Destroy(kTimerKey);
  // The ad can end when the menu's node is already gone; the store is finished all the same, only
  // the drawing is skipped.
  if (node()) RefreshUI();
}

// Refuses while the store waits for its check, so the player stays until Check has run. Otherwise
// the flag tells RestoreZoom to zoom back over time and with the mask.
void Pop_SpotMenue::CloseMenu() {
  if (m_TAStoreData && m_TAStoreData->status() == ETAStoreStatus::WaiteCheck) return;
  m_CloseShowRestoreMask = true;
  Close();
}

void Pop_SpotMenue::GoSpot() {
  PopMgr::Instance()->Open<Pop_TAStoreSpotInfo>(Pop_TAStoreInfoOpenArgs{m_TAStoreCfg, m_SecondAreaCfg});
  Close();
}

// A service system that is still locked ends this before anything opens, and the menu stays up.
void Pop_SpotMenue::GoService() {
  if (!SystemUnlockHelper::CheckIsUnlock(m_UIBtn_Service->node(), true)) return;
  const auto services = Pop_TAStoreServiceInfo::Open();
  if (services && m_TAStoreCfg) services->JumpToTAStore(m_TAStoreCfg->ID);
  Close();
}

void Pop_SpotMenue::GoExplore() {
  if (!m_TAStoreCfg) return;
  ExploreService::ChooseGuide(m_TAStoreCfg->ID);
  Close();
}

// The flag is set before Close, as RestoreZoom reads it when the menu is recycled. The neighbour's
// pin is looked up by its store id; with no map or no such pin the menu just closes.
void Pop_SpotMenue::GoNeighbour(const std::string& storeId) {
  if (storeId.empty() || (m_TAStoreData && m_TAStoreData->status() == ETAStoreStatus::WaiteCheck)) return;
  m_CloseShowRestoreMask = true;
  Close();
  const auto map = ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  if (const auto pin = map ? map->FindTAStorePointByTAStoreCfgsItemId(storeId) : nullptr) pin->SwitchFocusOwn(true);
}

void Pop_SpotMenue::OnClosed() {
  Base::OnClosed();
  ShowPin();
  m_Tran_BuildFinishFX->SetActive(false);
}

void Pop_SpotMenue::OnRecycled() {
  MEventCentre::RemoveListener(this);
  TimerMgr::Instance()->Destroy(kTimerKey);
  RestoreZoom();
  m_OnCloseCall(this);
}

void Pop_SpotMenue::RestoreZoom() {
  const auto map = ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  if (!map) return;
  // The camera's own position is the target, so the map stays where the player left it and only
  // its scale goes back to the one before the focus.
  const Vector3 centre = Camera::Main()->node()->Position();
  map->FocusToTargetPoint(centre, map->preFocusScale(), {}, m_CloseShowRestoreMask ? kRestoreSeconds : -1,
                          m_CloseShowRestoreMask, m_CloseShowRestoreMask);
}
