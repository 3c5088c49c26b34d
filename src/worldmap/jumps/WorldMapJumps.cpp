// The jumps whose goal lies on the world map: they open it, select a store so that its menu opens, and point the
// hint hand at what carries the player's task on.

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "tutorials/model/Tutorials.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"
#include "ui/views/ViewMgr.h"
#include "ui/widgets/PriceBtnTpl.h"
#include "worldmap/hud/WorldMapButtons.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapJumpTypes.h"
#include "worldmap/model/WorldMapSysIDs.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/WorldMapScene.h"
#include "worldmap/screens/Pop_SpotMenue.h"
#include "worldmap/screens/Pop_TAStoreServiceInfo.h"
#include "worldmap/screens/Pop_TAStoreSpotInfo.h"

namespace {

// The settle times are seconds, waited so that a popup or button is in place before the hand
// points at it.
constexpr float kMenuSettle = 0.5f;
// Longer than kMenuSettle, because IBuildBranch waits this fixed time instead of waiting for the
// menu to appear.
constexpr float kBuildSettle = 1;
constexpr float kButtonSettle = 0.3f;
constexpr int kTaps = 2;

Shared<RouteUserData> World() { return GameDataMgr::_RouteUserData(); }

Ref<Slot_ViewWordMap_Map> Map() {
  return ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
}

// Returns only once the world map has the focus. The jumps await it before SelectStore, which
// finds its pin through the map's slot.
Routine IOpenWorldMap() {
  View_WordMap::OpenAndFocus();
  co_await WaitUntil([] { return ScenesNavigation::IsFocused(EGameView::View_WordMap); });
}

// Without a map slot or a pin for the store, nothing is selected and nothing is reported.
void SelectStore(const std::string& storeId) {
  const auto map = Map();
  if (const auto pin = map ? map->FindTAStorePointByTAStoreCfgsItemId(storeId) : nullptr) pin->OnSelectUp();
}

// A store without an area still gets the message, with an empty name in it.
void ShowUnreachable(const std::string& storeId) {
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(storeId);
  const std::string name = area ? GameDataMgr::SpawnAreaCfgs()->GetTAFullName(area->ID) : "";
  UIMgr::ShowMessageCenter(MString::Format(_ToLanguage("Jump_JumpToExplore_1001_F1"), name));
}

// A button that is missing or hidden in the current state of a popup gets no hand.
void PointAt(const Ref<Node>& target, int taps) {
  if (target && target->ActiveInHierarchy()) Tutorials::ShowHandTip(target, taps);
}

// Goes by the order of the table, not by the time of building: with rows A, B and C, of which A
// and C are built, it gives C. The result is empty when no store is built.
std::string LastBuiltStore() {
  std::string last;
  for (const auto& row : GameDataMgr::TAStoreCfgs()->GetListCopy()) {
    if (World()->CheckTAStoreIsBuild(row->ID)) last = row->ID;
  }
  return last;
}

// The id is taken by value because the coroutine goes on using it after it has been suspended.
Routine IExplore(std::string storeId) {
  if (!FBtn_Spot::IsUnlock()) co_return;
  if (storeId.empty()) storeId = LastBuiltStore();
  if (storeId.empty()) co_return;
  const auto store = World()->GetTAStoreData(storeId);
  // GetTAStoreData adds a record for a configured store that has none, so null means that the id
  // is not in the store table.
  if (!store) co_return ShowUnreachable(storeId);
  co_await IOpenWorldMap();
  SelectStore(storeId);
  co_await WaitUntil([] { return static_cast<bool>(PopMgr::Instance()->Find<Pop_SpotMenue>()); });
  const Ref<Pop_SpotMenue> menu = PopMgr::Instance()->Find<Pop_SpotMenue>();
  co_await WaitSeconds(kMenuSettle);
  // The menu can close during the pause, so it is tested after the pause and not before.
  if (!menu) co_return;
  // The status is read after the waits, so a build that moved on meanwhile gets the hint for its
  // new state.
  switch (store->status()) {
    case ETAStoreStatus::NotBuild:
      co_return PointAt(menu->m_PriceBtn_Build->node(), kTaps);
    case ETAStoreStatus::InBuilding:
      co_return PointAt(menu->m_UIBtn_Speed->node(), kTaps);
    // No button of the menu matches this state, so the jump ends with the menu open and no hand.
    case ETAStoreStatus::WaiteCheck:
      co_return;
    case ETAStoreStatus::AreadyBuilded:
      co_return PointAt(menu->m_UIBtn_Explore->node(), kTaps);
    default:
      Log::e("JumpHelper", MString::Format("未处理的分店状态类型:{0}", static_cast<int>(store->status())));
  }
}

Routine JumpToExplore(DefaultJump request) { co_await IExplore(request.GetMainJumpValue()); }

// Unlike IExplore it has no store to fall back on: an empty id ends the jump. A store that is
// already built leaves the player on the open map with nothing selected.
Routine IBuildBranch(std::string storeId) {
  if (!SystemUnlockHelper::CheckIsUnlock("FBtn_Spot", true)) co_return;
  if (storeId.empty()) {
    Log::e("没有分店id配置");
    co_return;
  }
  co_await IOpenWorldMap();
  const auto store = World()->GetTAStoreData(storeId);
  if (!store || store->status() == ETAStoreStatus::AreadyBuilded) co_return;
  // Read before the pin is selected, so the choice of hint below follows the state that the store
  // had when the map opened.
  const ETAStoreStatus status = store->status();
  SelectStore(storeId);
  co_await WaitSeconds(kBuildSettle);
  const Ref<Pop_SpotMenue> menu = PopMgr::Instance()->Find<Pop_SpotMenue>();
  // A hand that is already showing is left alone instead of being replaced by this one.
  if (!menu || status == ETAStoreStatus::WaiteCheck || Tutorials::IsHandTipShowing()) co_return;
  // Built and waiting stores have returned by now, so a status other than NotBuild is taken as
  // under construction and gets the speed button.
  PointAt(status == ETAStoreStatus::NotBuild ? menu->m_PriceBtn_Build->node() : menu->m_UIBtn_Speed->node(), kTaps);
}

Routine JumpToBuildBranch(DefaultJump request) { co_await IBuildBranch(request.GetMainJumpValue()); }

Routine JumpToSignSpot(DefaultJump) {
  const auto found = World()->GetRouteDataByStatus({ERouteStatus::Find});
  // With no found route left to sign, the player is sent exploring; the empty id makes IExplore
  // take the last built store.
  if (found.empty()) co_return co_await IExplore("");
  if (!FBtn_Spot::IsUnlock()) co_return;
  // The first found route, also while its open-up cools down: its card offers the ad or tells how long to wait.
  const std::string routeId = found.front()->routeId();
  const auto route = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(routeId);
  const std::string storeId = route ? route->FID : "";
  if (storeId.empty()) co_return;
  // Tested before the map opens, so a route of an unbuilt store only brings up the message.
  if (!World()->CheckTAStoreIsBuild(storeId)) co_return ShowUnreachable(storeId);
  co_await IOpenWorldMap();
  SelectStore(storeId);
  co_await WaitUntil([] { return static_cast<bool>(PopMgr::Instance()->Find<Pop_SpotMenue>()); });
  const Ref<Pop_SpotMenue> menu = PopMgr::Instance()->Find<Pop_SpotMenue>();
  PointAt(menu->m_UIBtn_Spot->node(), kTaps);
  // Also ends when the menu goes away, so that a player who closes it without opening the spot
  // list does not leave this routine waiting.
  co_await WaitUntil([menu] { return PopMgr::Instance()->Find<Pop_TAStoreSpotInfo>() || !menu; });
  co_await WaitSeconds(kMenuSettle);
  // Looked up afresh, since the wait may have ended without the list, or the list may have closed
  // during the pause.
  if (const auto spots = PopMgr::Instance()->Find<Pop_TAStoreSpotInfo>()) {
    PointAt(spots->m_Group_TAStoreSpotList->GetTargetRouteCell(routeId), kTaps);
  }
}

Routine JumpToSpotService(DefaultJump) {
  co_await IOpenWorldMap();
  co_await WaitSeconds(kButtonSettle);
  const auto button = FBtn_SpotService::Instance();
  if (!button || !FBtn_SpotService::IsUnlock(true)) co_return;
  button->SimOnClickButton();
  // The popup has to be enabled as well as found, since the hand is to follow a button on it.
  co_await WaitUntil([] {
    const auto services = PopMgr::Instance()->Find<Pop_TAStoreServiceInfo>();
    return services && services->IsActiveAndEnabled();
  });
  const auto services = PopMgr::Instance()->Find<Pop_TAStoreServiceInfo>();
  Tutorials::ShowHandTipTrace(services->m_UIBtn_GetService->node(), kTaps);
}

Routine JumpToSpotDetail(DefaultJump request) {
  if (!FBtn_Spot::IsUnlock()) co_return;
  std::string routeId = request.GetMainJumpValue();
  if (routeId.empty()) {
    // Without an id the jump shows the last of the signed routes, in the order in which the
    // records are listed.
    const auto signedRoutes = World()->GetRouteDataByStatus({ERouteStatus::Sign});
    if (signedRoutes.empty()) co_return;
    routeId = signedRoutes.back()->routeId();
  }
  const auto row = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(routeId);
  if (!row) co_return;
  const std::string storeId = row->FID;
  // Not null below: the row was found above, and GetRouteData adds a record for any configured
  // route.
  const auto route = World()->GetRouteData(routeId);
  co_await IOpenWorldMap();
  const auto store = World()->GetTAStoreData(storeId);
  if (!store) co_return ShowUnreachable(storeId);
  // The store comes before the route: while it is unbuilt, the player is led to build it, whatever
  // the route's status.
  if (store->status() != ETAStoreStatus::AreadyBuilded) co_return co_await IBuildBranch(storeId);
  switch (route->status()) {
    case ERouteStatus::None:
      co_return co_await IExplore(storeId);
    case ERouteStatus::Find: {
      const auto sign = PopMgr::Instance()->Open<Pop_SpotSign>(Common_StringArgs{routeId});
      co_await WaitSeconds(kButtonSettle);
      if (sign) Tutorials::ShowHandTipTrace(sign->m_UIBtn_OpenUp->node(), kTaps);
      co_return;
    }
    // Routes past Find, opened up or signed, show their details.
    default:
      PopMgr::Instance()->Open<Pop_SpotDetail>(Common_StringArgs{routeId});
  }
}

// The entries without a system id check for the unlock inside their own routines.
const JumpAction kWorldMapJumps[] = {
    {EJumpType::JumpToExplore, &JumpToExplore, SysID::FBtn_Spot, "JumpFalse_JumpToExplore"},
    {EJumpType::JumpToBuildBranch, &JumpToBuildBranch},
    {EJumpType::JumpToSignSpot, &JumpToSignSpot, SysID::FBtn_Spot, "JumpFalse_JumpToExplore"},
    {EJumpType::JumpToSpotService, &JumpToSpotService},
    {EJumpType::JumpToSpotDetail, &JumpToSpotDetail},
};

}  // namespace
