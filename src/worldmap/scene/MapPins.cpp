/*
 * Draws the world map's store and service pins and turns taps on them into a focus move and a
 * menu. A store pin caches its configuration and saved data in InitData, and the Refresh methods
 * draw from that cache, so events that change the data run both in that order. A tap passes
 * through the map slot's focus call, whose callback opens the menu; closing the menu makes the
 * slot check its details again. Service pins take the same path, but only once their service has a
 * level.
 */
#include "worldmap/scene/MapPins.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "core/TimeHelper.h"
#include "core/Tools.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/conditions/ConditionHelper.h"
#include "data/goods/Bag.h"
#include "engine/animation/Animator.h"
#include "engine/input/SceneSelectable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "ui/UIMgr.h"
#include "ui/reddot/RedDot.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapEvents.h"
#include "worldmap/scene/TourGroupPins.h"
#include "worldmap/scene/WorldMapScene.h"
#include "worldmap/screens/Pop_SpotMenue.h"
#include "worldmap/screens/Pop_SpotServiceMenue.h"
#include "worldmap/screens/WorldMapOpenArgs.h"

REGISTER(TAStorePoint)
REGISTER(SpotServicePoint)
REGISTER(FXSignOrUpLvService)

namespace {

constexpr const char* kTag = "TAStorePoint";
constexpr float kCountDownStep = 0.5f;
constexpr float kFocusSeconds = 0.5f;

Shared<RouteUserData> Route() { return GameDataMgr::_RouteUserData(); }

}  // namespace

// Store pin

void TAStorePoint::Init(const Ref<Slot_ViewWordMap_Map>& slot, const Shared<SecondAreaItem>& area,
                        std::string lastStoreId, std::string nextStoreId) {
  // The neighbours' ids have to be in place before the first refresh, because IsNextToBuild
  // decides by the previous store's id.
  m_SlotMap = slot;
  m_SecondAreaCfg = area;
  m_LastTAStoreID = std::move(lastStoreId);
  m_NextTAStoreID = std::move(nextStoreId);
  InitData();
  RefreshView();
}

void TAStorePoint::InitData() {
  if (!m_SecondAreaCfg) return;
  const std::string storeId = GameDataMgr::SpawnAreaCfgs()->GetTAStoreIDBySecondAreaID(m_SecondAreaCfg->ID);
  m_TAStoreCfg = GameDataMgr::TAStoreCfgs()->GetConfig(storeId);
  // Reset first, so that an area without a configured store does not keep an earlier answer.
  m_IsMianTAStore = false;
  if (m_TAStoreCfg) {
    m_TAStoreData = Route()->GetTAStoreData(storeId);
    m_IsMianTAStore = Route()->IsMainTAStore(storeId);
    if (m_RedDot) m_RedDot->ReRegisterReddot(storeId);
    if (tgDispatchTip) tgDispatchTip->taStoreID = storeId;
  }
  // Both coordinates are converted to map points before subtracting; the difference becomes the
  // dispatch slot's local position.
  const Vector2 offset = MapCoordToPoint(m_SecondAreaCfg->DispatchCoord) - MapCoordToPoint(m_SecondAreaCfg->Coord);
  if (m_DispatchMissionSlot) m_DispatchMissionSlot->SetLocalPosition(offset);

  auto built = Route()->GetTAStoreByBuildStatus(ETAStoreStatus::AreadyBuilded);
  // The latest build end comes first, and the stable sort keeps the given order on ties. With ends
  // 300, 500 and 500, the first of the two at 500 is taken as the last built store.
  std::ranges::stable_sort(built, std::greater{}, [](const auto& store) { return store->buildEndTime(); });
  m_IsLastBuildTAStore = !built.empty() && built.front()->taStoreId() == storeId;
}

void TAStorePoint::RefreshView() {
  RefreshBuildView();
  RefreshDetailView();
  RefreshCanExploreView();
}

// The old model is removed before any early return, so a pin without store data or with an unknown
// status shows no building rather than a stale one.
void TAStorePoint::RefreshBuildView() {
  if (m_CurBuildObj) Destroy(m_CurBuildObj);
  m_CurBuildObj = nullptr;
  if (!m_TAStoreData) return;
  Template model;
  switch (m_TAStoreData->status()) {
    case ETAStoreStatus::NotBuild:
      model = m_NoBuildPre;
      break;
    case ETAStoreStatus::InBuilding:
      model = m_InBuildPre;
      break;
    case ETAStoreStatus::WaiteCheck:
      model = m_WaiteCheckPre;
      break;
    case ETAStoreStatus::AreadyBuilded: {
      const std::string name = Route()->GetTAPrefabRes(m_TAStoreData->taStoreId());
      if (name.empty()) {
        Log::e(kTag, "未配置分店:" + m_TAStoreData->taStoreId() + "的已建设预制");
        // Without a configured model the pin falls back to the unbuilt one, so there is still
        // something to instantiate and tap.
        model = m_NoBuildPre;
      } else {
        model = AssetBundleMgr::Instance()->LoadAsset<Template>(View_WordMap::kBundle, name);
      }
      break;
    }
    default:
      Log::e(kTag, MString::Format("未知分店类型:{0}", static_cast<int>(m_TAStoreData->status())));
      // Leaves the method, not just the switch: no template was chosen, so there is nothing to
      // instantiate.
      return;
  }
  m_CurBuildObj = model.Instantiate(m_Tran_BuildingContent);
  m_CurBuildObj->SetActive(true);
}

// Each of these sets its own panel on or off. All of them run on every refresh, because the panel
// of the former status is hidden only by its own method.
void TAStorePoint::RefreshDetailView() {
  RefreshNeedTravelAgencyLvView();
  RefreshCanBuildView();
  RefreshInBuildView();
  RefreshWaiteCheckView();
  RefreshBuildDetailView();
}

std::string TAStorePoint::FullName() const {
  return m_SecondAreaCfg ? GameDataMgr::SpawnAreaCfgs()->GetTAFullName(m_SecondAreaCfg->ID) : "";
}

// True for an unbuilt store as soon as the previous one is at least InBuilding; this relies on the
// order of the ETAStoreStatus values. The chain's first store has no previous id and gets false.
// CanBuild asks more of the previous store, so it can still be false while this is true.
bool TAStorePoint::IsNextToBuild() {
  if (!m_TAStoreData || m_TAStoreData->status() != ETAStoreStatus::NotBuild || m_LastTAStoreID.empty()) return false;
  const auto last = Route()->GetTAStoreData(m_LastTAStoreID);
  return last && last->status() >= ETAStoreStatus::InBuilding;
}

void TAStorePoint::RefreshNeedTravelAgencyLvView() {
  const bool show = IsNextToBuild();
  m_Tran_NeedTravelAgencyLv->SetActive(show);
  if (show) m_KVTxt_NeedName->SetText(FullName());
}

void TAStorePoint::RefreshCanBuildView() {
  const bool show = IsNextToBuild();
  m_Tran_CanBuild->node()->SetActive(show);
  if (!show) return;
  // The conditions only choose the button's animation; the button stays visible when they are not
  // met.
  const bool canMeet = ConditionHelper::IsMeetConditions(m_TAStoreCfg->TABuildCond);
  m_Tran_CanBuild->Play(canMeet ? "BuildBtn_Animation_Idle" : "BuildBtn_Animation_Idle_False");
}

void TAStorePoint::RefreshInBuildView() {
  const bool show = m_TAStoreData && m_TAStoreData->status() == ETAStoreStatus::InBuilding;
  m_Tran_BuildingDown->SetActive(show);
  if (!show) return;
  m_KVTxt_BuildingName->SetText(FullName());
  // The countdown starts only on an active node. A pin that was inactive comes through here again
  // when OnEnabled redraws it.
  if (node()->ActiveInHierarchy()) StartRoutine("ICountDown", ICountDown());
}

Routine TAStorePoint::ICountDown() {
  // The status is read anew at each step, so the routine ends by itself once the store leaves
  // InBuilding. It never changes the status: TAStoreObServer's check does that, and the display
  // stays at zero until then.
  while (m_TAStoreData && m_TAStoreData->status() == ETAStoreStatus::InBuilding) {
    // Held at zero once the end has passed: an end of 1000 read at 1003 gives 0, not -3.
    const int64_t left = std::max<int64_t>(0, m_TAStoreData->buildEndTime() - TimeHelper::GetServerTime());
    m_KVTxt_BuildingTime->SetText(Tools::FormatTime1(left, true));
    co_await WaitSeconds(kCountDownStep);
  }
}

void TAStorePoint::RefreshWaiteCheckView() {
  const bool show = m_TAStoreData && m_TAStoreData->status() == ETAStoreStatus::WaiteCheck;
  m_Tran_WaiteCheck->SetActive(show);
  if (show) m_KVTxt_WaiteCheckName->SetText(FullName());
}

void TAStorePoint::RefreshBuildDetailView() {
  const bool show = m_TAStoreData && m_TAStoreData->status() == ETAStoreStatus::AreadyBuilded;
  m_Tran_TAStoreInfo->SetActive(show);
  if (!show) return;
  const std::string& storeId = m_TAStoreData->taStoreId();
  // Shown as signed routes out of all routes of the area.
  const size_t signedRoutes = Route()->GetSecondAreaAllSignRoute(m_SecondAreaCfg->ID).size();
  const size_t routes = GameDataMgr::SpawnAreaCfgs()->GetTheSecondAreaAllRouteIDs(m_SecondAreaCfg->ID).size();
  m_KVTxt_SpotCount->SetText(
      MString::Format(_ToLanguage("Common_1006_F2"), std::to_string(signedRoutes), std::to_string(routes)));
  const auto [services, all] = Route()->GetTAStoreUnLockServiceProgress(storeId);
  m_KVTxt_ServiceCount->SetText(MString::Format("{0}/{1}", std::to_string(services), std::to_string(all)));
  m_KVTxt_InfoName->SetText(FullName());
}

// Shown on the last built store's pin alone, and only while the explore power is at or above its
// limit: at a limit of 100, a count of 99 hides it and 100 shows it.
void TAStorePoint::RefreshCanExploreView() {
  const bool full = Bag::ExplorePower()->Count() >= Route()->GetCurExplorePowerActualLimit();
  m_Tran_CanExplore->SetActive(m_IsLastBuildTAStore && full);
}

// InitData has to come first, since the views draw only from what it caches.
void TAStorePoint::Redraw() {
  InitData();
  RefreshView();
}

void TAStorePoint::OnCreated() {
  // The event's id is ignored on purpose of dependence: a pin also depends on other stores. The
  // previous store's status decides whether this one can be built next, and a newer build
  // elsewhere takes away its last-built mark.
  auto redraw = [this](const auto&) { Redraw(); };
  MEventCentre::AddListener<OnCommonStringArgs>(this, MEventType::OnSpotServiceLvChangedArgs, Bind(this, redraw));
  MEventCentre::AddListener<OnRouteStatusChangedArgs>(this, MEventType::OnRouteStatusChangedArgs, Bind(this, redraw));
  MEventCentre::AddListener<OnCommonStringArgs>(this, MEventType::OnTAStoreStatusChanged_Args, Bind(this, redraw));
  // A new service alters only the counts in the built store's panel, so the building model is not
  // made anew.
  MEventCentre::AddListener(this, MEventType::OnGetService, Bind(this, &TAStorePoint::RefreshBuildDetailView));
  MEventCentre::AddListener<OnBagGoodsItemCountChangedArgs>(
      this, MEventType::OnBagGoodsItemCountChangedArgs, Bind(this, [this](const OnBagGoodsItemCountChangedArgs& args) {
        // Other goods are passed over; only explore power affects this mark.
        if (args.id == GoodsID::ID_ExplorePower) RefreshCanExploreView();
      }));
}

void TAStorePoint::OnDestroyed() { MEventCentre::RemoveListener(this); }

void TAStorePoint::OnEnabled() {
  m_Selectable->onTap.Add(Bind(this, &TAStorePoint::OnSelectUp));
  // Before Init there is no configuration and nothing to draw. Afterwards, enabling redraws the
  // pin, which also gets its countdown going again.
  if (m_TAStoreCfg) Redraw();
}

void TAStorePoint::OnDisabled() { m_Selectable->onTap.Remove(Bind(this, &TAStorePoint::OnSelectUp)); }

void TAStorePoint::OnSelectUp() {
  // Recorded before the focus call, so that the scale kept is the one from before the map moves.
  m_SlotMap->RecordPrevPointScale();
  SwitchFocusOwn(true);
}

// Decides what focusing on this store means in its present status. An unbuilt store gets the focus
// only when the previous one has at least been started; otherwise a message names that previous
// store and the map stays put.
void TAStorePoint::SwitchFocusOwn(bool showMenu) {
  if (!m_TAStoreCfg || !m_TAStoreData) return;
  switch (m_TAStoreData->status()) {
    case ETAStoreStatus::NotBuild: {
      if (m_LastTAStoreID.empty()) {
        Log::e(kTag, "首个分店不应该有未建设状态");
        return;
      }
      const auto last = Route()->GetTAStoreData(m_LastTAStoreID);
      if (!last) {
        Log::e(kTag, "未查询到id为:" + m_LastTAStoreID + "的分店用户数据");
        return;
      }
      if (last->status() > ETAStoreStatus::NotBuild) {
        // Passes true whatever `showMenu` says: a store that is next to be built opens its menu in
        // any case.
        FocusOwn(true);
        return;
      }
      const auto lastArea = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(m_LastTAStoreID);
      // If the previous store's area is not found, the message is still shown, with an empty name.
      const std::string lastName = lastArea ? GameDataMgr::SpawnAreaCfgs()->GetTAFullName(lastArea->ID) : "";
      UIMgr::ShowMessageCenter(MString::Format(_ToLanguage("View_WordMap_1003_F1"), lastName));
      return;
    }
    case ETAStoreStatus::InBuilding:
    case ETAStoreStatus::WaiteCheck:
    case ETAStoreStatus::AreadyBuilded:
      FocusOwn(showMenu);
      return;
    default:
      Log::e(kTag, MString::Format("未知的处理类型:{0}", static_cast<int>(m_TAStoreData->status())));
  }
}

void TAStorePoint::FocusOwn(bool showMenu) {
  m_SlotMap->FocusTargetTAStoreBySecondAreaID(
      m_SecondAreaCfg->ID,
      Bind(this,
           [this, showMenu] {
             // The menu opens from the focus call's callback, not straight from the tap. With
             // `showMenu` false the map only focuses.
             if (!showMenu) return;
             const auto menu =
                 PopMgr::Instance()->Open<Pop_SpotMenue>(Common_GeneralArgs{OpenData(Ref<TAStorePoint>(this))}, false);
             if (menu) {
               // Bound to the slot, not to this pin, because the work after closing belongs to the
               // slot. The captured reference is tested again, as the menu may close much later.
               menu->SetOnCloseCall(Bind(m_SlotMap.Get(), [slot = m_SlotMap](const Ref<Pop_SpotMenue>&) {
                 if (slot) slot->ImmediatelyCheckNeedShowAndShowDetail();
               }));
             }
           }),
      kFocusSeconds, true);
}

// The previous store must be past InBuilding, so at WaiteCheck or AreadyBuilded, and the build
// conditions must hold. While the previous store is still InBuilding this is false, although the
// pin already shows its build panel.
bool TAStorePoint::CanBuild() {
  if (!m_TAStoreData || m_TAStoreData->status() != ETAStoreStatus::NotBuild) return false;
  const auto last = Route()->GetTAStoreData(m_LastTAStoreID);
  return last && last->status() > ETAStoreStatus::InBuilding &&
         ConditionHelper::IsMeetConditions(m_TAStoreCfg->TABuildCond);
}

// The unnamed second argument is ignored; only the state and the start time reach the animator.
void TAStorePoint::PlayAnim(const std::string& state, int, float normalizedTime) {
  m_Anim_Detail->Play(state, normalizedTime);
}

// The animator's "IsShow" flag is the only record of whether the details are shown.
// GetNowIsShowDetail reads it back, so there is no second field to keep in step.
void TAStorePoint::PlayShowDetail() { m_Anim_Detail->SetBool("IsShow", true); }
void TAStorePoint::PlayHideDetail() { m_Anim_Detail->SetBool("IsShow", false); }
bool TAStorePoint::GetNowIsShowDetail() const { return m_Anim_Detail->GetBool("IsShow"); }

// Service pin

void SpotServicePoint::Init(const Ref<Slot_ViewWordMap_Map>& slot, const Shared<SpotServiceCfgsItem>& row) {
  m_SlotWordMap = slot;
  m_SpotServiceCfg = row;
  InitData();
  RefreshView();
}

void SpotServicePoint::InitData() { m_SpotServiceData = Route()->GetSpotServiceData(m_SpotServiceCfg->ID); }

void SpotServicePoint::RefreshView() {
  // A service without data or at level 0 hides both background and icon, and its sprites are not
  // loaded.
  const bool known = m_SpotServiceData && m_SpotServiceData->lv() > 0;
  m_SpBg->node()->SetActive(known);
  m_SpIcon->node()->SetActive(known);
  if (!known) return;
  m_SpBg->sprite = AssetBundleMgr::Instance()->LoadSprite("ui", m_SpotServiceCfg->BgRes);
  m_SpIcon->sprite = AssetBundleMgr::Instance()->LoadSprite("ui", m_SpotServiceCfg->IconRes);
}

void SpotServicePoint::OnSelectUp() {
  // The same test as in RefreshView, so a pin that shows nothing does not react to a tap either.
  if (!m_SpotServiceData || m_SpotServiceData->lv() <= 0) return;
  m_SlotWordMap->RecordPrevPointScale();
  m_SlotWordMap->FocusService(m_SpotServiceCfg->ID, Bind(this, &SpotServicePoint::OpenMenu), kFocusSeconds, true);
}

// Runs as the callback of the focus call. It passes the menu the pin of the store whose area
// provides the service; if the area or its pin is not found, the list stays empty and the menu
// opens all the same.
void SpotServicePoint::OpenMenu() {
  Pop_SpotServiceMenueOpenArgs args{Ref<Component>(this), {}};
  if (const auto area = GameDataMgr::SpawnAreaCfgs()->GetServiceProvideSecondArea(m_SpotServiceCfg->ID)) {
    if (const auto store = m_SlotWordMap->FindTAStorePointBySecondAreaItemId(area->ID)) {
      args.m_TAStorePointL.push_back(store);
    }
  }
  const auto menu = PopMgr::Instance()->Open<Pop_SpotServiceMenue>(OpenData(args));
  if (!menu) return;
  menu->SetOnCloseCall(Bind(m_SlotWordMap.Get(), [slot = m_SlotWordMap](const Ref<Pop_SpotServiceMenue>&) {
    if (slot) slot->ImmediatelyCheckNeedShowAndShowDetail();
  }));
}

void SpotServicePoint::OnCreated() {
  MEventCentre::AddListener<OnCommonStringArgs>(this, MEventType::OnSpotServiceLvChangedArgs,
                                                Bind(this, [this](const OnCommonStringArgs& args) {
                                                  // Every service pin hears every level change and
                                                  // skips those of other services. The data is fetched
                                                  // again because a service without any until now may
                                                  // have just gained it.
                                                  if (args.msg != m_SpotServiceCfg->ID) return;
                                                  InitData();
                                                  RefreshView();
                                                }));
}

void SpotServicePoint::OnDestroyed() { MEventCentre::RemoveListener(this); }
void SpotServicePoint::OnEnabled() { m_Selectable->onTap.Add(Bind(this, &SpotServicePoint::OnSelectUp)); }
void SpotServicePoint::OnDisabled() { m_Selectable->onTap.Remove(Bind(this, &SpotServicePoint::OnSelectUp)); }

void SpotServicePoint::PlayAnim(const std::string& state, int, float normalizedTime) {
  m_Anim->Play(state, normalizedTime);
}
// As with the store pin's details, the animator's flag itself holds the shown state.
void SpotServicePoint::PlayShow() { m_Anim->SetBool("IsShow", true); }
void SpotServicePoint::PlayHide() { m_Anim->SetBool("IsShow", false); }
bool SpotServicePoint::GetNowIsShow() const { return m_Anim->GetBool("IsShow"); }

void FXSignOrUpLvService::Init(const std::string& serviceId) {
  m_ServiceCfgID = serviceId;
  // Reads the level as it stands now, so the level has to be raised before this is called: level 1
  // counts as newly signed, level 2 and above as raised.
  const bool raised = Route()->GetSpotServiceLv(serviceId) > 1;
  m_Text->SetText(_ToLanguage(raised ? "FX_SignSuccService_1002" : "FX_SignSuccService_1001"));
}
