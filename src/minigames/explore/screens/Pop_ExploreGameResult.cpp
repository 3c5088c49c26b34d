#include "minigames/explore/screens/Pop_ExploreGameResult.h"

#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "data/goods/AwardTip.h"
#include "engine/templates/Template.h"
#include "minigames/explore/screens/ExploreOpenArgs.h"
#include "minigames/explore/screens/Pop_ExploreGameBag.h"
#include "platform/analytics/MStatistics.h"
#include "store/model/AdsPlayMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/UITransitions.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/hud/Window_WordMap.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/WorldMapScene.h"
#include "worldmap/screens/Pop_NewSpotGoOpenUp.h"

REGISTER(Pop_ExploreGameResult)

namespace {

constexpr float kFocusSeconds = 0.5f;
constexpr float kEffectSeconds = 2;
constexpr const char* kExploreWindow = "Window_ExploreGame";

Ref<Slot_ViewWordMap_Map> Map() {
  return ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
}

void CloseInputMask() {
  if (const auto mask = PopMgr::Instance()->Find<Pop_Mask>()) mask->Close();
}

// Shows the effect under the pin for a while. Without a pin or an effect there is nothing to show, and the mask that
// the focus left open goes at once.
Ref<Node> PlaceEffect(const Template& effect, const Ref<Node>& pin, Vector3 at) {
  if (!pin || !effect) return nullptr;
  const Ref<Node> shown = effect.Instantiate(pin);
  if (!shown) return nullptr;
  shown->SetLocalPosition(at);
  shown->SetActive(true);
  return shown;
}

}  // namespace

// Follow-up

void ExploreFollowUp::TryOpenOpenUpPop() const {
  for (const std::string& routeId : routeIds) {
    const ERouteStatus status = GameDataMgr::_RouteUserData()->GetRouteStatus(routeId);
    if (status == ERouteStatus::Sign) return ShowSignedSpot(routeId);
    if (status == ERouteStatus::Find) {
      Pop_NewSpotGoOpenUp::Open(routeId);
      return;
    }
  }
  if (routeIds.empty() && !serviceIds.empty()) ShowService(serviceIds.front());
}

void ExploreFollowUp::ShowSignedSpot(const std::string& routeId) const {
  const auto map = Map();
  const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(routeId);
  if (!map || !place) return;
  const std::string areaId = place->FID;
  const Template effect = spotFx;
  map->FocusTargetTAStoreBySecondAreaID(
      areaId,
      [map, areaId, effect] {
        const auto pin = map ? map->FindTAStorePointBySecondAreaItemId(areaId) : nullptr;
        const Ref<Node> shown = PlaceEffect(effect, pin ? pin->node() : nullptr, Vector3(0, 1, 0));
        if (!shown) return CloseInputMask();
        DelayCallAction::Instance()->DelayAction(kEffectSeconds, [shown] {
          if (shown) Destroy(shown);
          CloseInputMask();
        });
      },
      kFocusSeconds, false);
}

void ExploreFollowUp::ShowService(const std::string& serviceId) const {
  const auto map = Map();
  if (!map) return;
  const Template effect = serviceFx;
  const std::string store = storeId;
  const Vector3 scale = map->preFocusScale();
  map->FocusService(
      serviceId,
      [map, serviceId, store, effect, scale] {
        const auto pin = map ? map->FindServiceById(serviceId) : nullptr;
        const Ref<Node> shown = PlaceEffect(effect, pin ? pin->node() : nullptr, Vector3(0, 0.5f, 0));
        if (!shown) return CloseInputMask();
        if (const auto words = shown->GetComponent<FXSignOrUpLvService>()) words->Init(serviceId);
        DelayCallAction::Instance()->DelayAction(kEffectSeconds, [shown, map, store, scale] {
          if (shown) Destroy(shown);
          const auto home = map ? map->FindTAStorePointByTAStoreCfgsItemId(store) : nullptr;
          if (!home) return CloseInputMask();
          map->FocusToTargetPoint(home->node()->Position(), scale, {}, kFocusSeconds, false, true);
        });
      },
      kFocusSeconds, false);
}

// Result

Ref<Pop_ExploreGameResult> Pop_ExploreGameResult::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_ExploreGameResult>(data);
}

void Pop_ExploreGameResult::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Continue, Bind(this, &Pop_ExploreGameResult::Continue), kClickSound);
  SetOnClick(m_UIBtn_Get, Bind(this, &Pop_ExploreGameResult::Take), kClickSound);
  SetOnClick(m_UIBtn_DoubleGet, Bind(this, &Pop_ExploreGameResult::TakeDouble), kClickSound);
}

void Pop_ExploreGameResult::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_IsLeaving = false;
  const auto args = data.As<Pop_ExploreGameResultOpenArgs>();
  if (!args) return;
  m_TAStoreID = args->m_TAStoreID;
  m_AreadyGetGoodL = args->m_AreadyGetGoodL;
  m_Haul = ExploreHaul(m_AreadyGetGoodL);
  m_SpotServiceL = args->m_SpotServiceL;
  m_TravelRouteL = args->m_TravelRouteL;
  MStatistics::OnScene_Explore(args->m_TAStoreID, args->m_FinalRouteID.empty() ? "0" : args->m_FinalRouteID,
                               args->m_FindSpotCount, args->m_TGScore, args->m_IsFindFinal);
}

void Pop_ExploreGameResult::RefreshUI(const OpenData&) {
  const bool found = !m_AreadyGetGoodL.empty() || !m_SpotServiceL.empty() || !m_TravelRouteL.empty();
  m_Tran_Result->SetActive(true);
  m_Tran_HaveAward->SetActive(found);
  m_Tran_NotAward->SetActive(!found);
  const ExploreFindsView::Parts parts{m_Tran_Service, m_Tran_Spot, m_Sol_Service, m_Sol_Spot};
  ExploreFindsView::ShowServices(parts, m_SpotServiceL, m_ServiceCells);
  ExploreFindsView::ShowSpot(parts, m_TravelRouteL);
  const bool hasGoods = !m_AreadyGetGoodL.empty();
  m_Tran_GoodsItem->SetActive(hasGoods);
  m_Tran_Continue->SetActive(!hasGoods);
  m_UIBtn_Continue->SetActive(!hasGoods);
  if (!hasGoods) return;
  const auto merged = MergeExploreGoods(m_AreadyGetGoodL);
  ExploreFindsView::ShowGoods(m_Sol_Good, m_GoodCells, merged, merged.size());
}

// However it closes, the player is back on the world map.
void Pop_ExploreGameResult::OnClosed() {
  const auto window = WindowMgr::Instance()->Find<WindowBase>(kExploreWindow);
  if (window && window->IsActiveAndEnabled()) window->Close();
  Window_WordMap::Open();
  Base::OnClosed();
}

ExploreFollowUp Pop_ExploreGameResult::FollowUp() const {
  ExploreFollowUp next{m_TAStoreID, {}, {}, m_SignNewSpotFX, m_SignNewServiceFX};
  for (const auto& route : m_TravelRouteL) next.routeIds.push_back(route->ID);
  for (const auto& service : m_SpotServiceL) next.serviceIds.push_back(service->ID);
  return next;
}

void Pop_ExploreGameResult::Continue() {
  if (m_IsLeaving) return;
  m_IsLeaving = true;
  const ExploreFollowUp next = FollowUp();
  UITransitions::Instance()->Play(Keep(this, [this, next] {
    Close();
    UITransitions::Instance()->Hide([next] { next.TryOpenOpenUpPop(); });
  }));
}

void Pop_ExploreGameResult::Take() { LeaveWith(false); }

void Pop_ExploreGameResult::TakeDouble() {
  if (m_IsLeaving) return;
  AdsPlayMgr::Reward()->Play(Keep(this, [this] { LeaveWith(true); }), EADReson::双倍领取探索奖励, "");
}

void Pop_ExploreGameResult::LeaveWith(bool doubled) {
  if (m_IsLeaving) return;
  m_IsLeaving = true;
  const ExploreFollowUp next = FollowUp();
  // The finds go with the transition, which takes them home once the popup has closed.
  const auto haul = MakeShared<ExploreHaul>(std::exchange(m_Haul, {}));
  UITransitions::Instance()->Play(Keep(this, [this, haul, doubled, next] {
    Close();
    const std::vector<GoodsItem> granted = haul->Take(doubled).goods;
    UITransitions::Instance()->Hide([granted, next] { ShowAwardTip(granted, [next] { next.TryOpenOpenUpPop(); }); });
  }));
}
