/*
 * Shows what an explore won and takes the player home. OnOpen copies the finds out of the open
 * arguments and RefreshUI draws them. The player leaves through Continue when there are no goods,
 * or through Take or TakeDouble, which meet in LeaveWith. Either way sets m_IsLeaving, copies an
 * ExploreFollowUp and closes the popup behind the transition. OnClosed then swaps the explore
 * window for the world map, and the follow-up runs last, over that map.
 */
#include "minigames/explore/screens/Pop_ExploreGameResult.h"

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
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapService.h"

REGISTER(Pop_ExploreGameResult)

namespace {

constexpr const char* kExploreWindow = "Window_ExploreGame";

}  // namespace

// Follow-up

void ExploreFollowUp::TryOpenOpenUpPop() const {
  // At most one follow-up comes out of the list, because the first route at Sign or Find ends the
  // search. With routes A and B, where only B is at Find, A is passed over and B is offered.
  for (const std::string& routeId : routeIds) {
    const ERouteStatus status = GameDataMgr::_RouteUserData()->GetRouteStatus(routeId);
    if (status == ERouteStatus::Sign) return ShowSignedSpot(routeId);
    if (status == ERouteStatus::Find) {
      WorldMapService::OfferOpenUp(routeId);
      return;
    }
  }
  // A service gets its effect only when no route was found at all; a found route with some other
  // status still keeps it from playing.
  if (routeIds.empty() && !serviceIds.empty()) ShowService(serviceIds.front());
}

void ExploreFollowUp::ShowSignedSpot(const std::string& routeId) const {
  WorldMapService::PlaySignedSpotEffect(routeId, spotFx);
}

void ExploreFollowUp::ShowService(const std::string& serviceId) const {
  WorldMapService::PlayFoundServiceEffect(serviceId, storeId, serviceFx);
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
  // LeaveWith later moves the haul out and takes it, while m_AreadyGetGoodL stays behind, so
  // RefreshUI can still draw the goods after that.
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
  // Continue never takes the haul, so it is offered only when there are no goods to lose.
  m_Tran_Continue->SetActive(!hasGoods);
  m_UIBtn_Continue->SetActive(!hasGoods);
  if (!hasGoods) return;
  const auto merged = MergeExploreGoods(m_AreadyGetGoodL);
  ExploreFindsView::ShowGoods(m_Sol_Good, m_GoodCells, merged, merged.size());
}

// However it closes, the player is back on the world map.
void Pop_ExploreGameResult::OnClosed() {
  // The window is looked up by name as a plain WindowBase, and one that is already inactive is
  // left alone.
  const auto window = WindowMgr::Instance()->Find<WindowBase>(kExploreWindow);
  if (window && window->IsActiveAndEnabled()) window->Close();
  WorldMapService::OpenWindow();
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
  // m_IsLeaving stays false while the ad plays, and LeaveWith tests it again, so whichever choice
  // gets there first is the only one that takes the haul.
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
    // The goods are taken once, after Close; the tip then lists what Take returned, so a doubled
    // haul shows its doubled amounts.
    const std::vector<GoodsItem> granted = haul->Take(doubled).goods;
    UITransitions::Instance()->Hide([granted, next] { ShowAwardTip(granted, [next] { next.TryOpenOpenUpPop(); }); });
  }));
}
