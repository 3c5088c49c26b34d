// How the world map moves goals.
#include "core/Collections.h"
#include "progression/model/ActionKindRules.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/WorldMapEvents.h"

namespace {

using namespace ActionKindRules;

// By default a change to any status fires it. OnRoute({ERouteStatus::Find}) ignores the later
// changes to OpenUp and Sign. The statuses are captured by value because the trigger outlives this
// call.
Trigger OnRoute(std::vector<ERouteStatus> statuses = EnumValues<ERouteStatus>()) {
  return On<OnRouteStatusChangedArgs>(E::OnRouteStatusChangedArgs,
                                      [statuses](auto& args) { return Contains(statuses, args.m_Status); });
}

bool IsStoreBuilt(const std::string& id) { return GameDataMgr::_RouteUserData()->CheckTAStoreIsBuild(id); }

// The event covers other changes of a store's status too, so the store is looked up: one that has
// just begun to build, or waits for its check, does not count.
Trigger OnStoreBuilt() { return OnText(E::OnTAStoreStatusChanged_Args, IsStoreBuilt); }

// Counts services, not levels: levels of 0, 1 and 4 give 2.
int64_t SignedServices() {
  return std::ranges::count_if(GameDataMgr::SpotServiceCfgs()->datas, [](const auto& row) {
    return GameDataMgr::_RouteUserData()->GetSpotServiceLv(row->ID) > 0;
  });
}

// The default stores of a new game are included, as they end up with the same status.
int64_t BuiltStores() {
  return std::ssize(GameDataMgr::_RouteUserData()->GetTAStoreByBuildStatus(ETAStoreStatus::AreadyBuilded));
}

// The same statuses choose both the changes to listen for and the routes to count.
// TotalFindSpotCount lists Find, OpenUp and Sign, so a route that goes on from found to signed
// stays in the total: three found and two signed routes give 5, and signing one more still gives
// 5.
Rule RoutesWith(const std::vector<ERouteStatus>& statuses) {
  return State(OnRoute(statuses),
               [statuses] { return std::ssize(GameDataMgr::_RouteUserData()->GetRouteDataByStatus(statuses)); });
}

// clang-format off
REGISTER_ACTION_KINDS(
    {Kind::BuyRoute, [](Id id, int64_t target) -> Rule { return State(OnRoute(), [id] { return ValueIf(GameDataMgr::_RouteUserData()->CheckRouteIsSign(id), 1); }); }},
    {Kind::FindSpotCount, [](Id id, int64_t target) -> Rule { return Count(OnRoute({ERouteStatus::Find})); }},
    {Kind::TotalFindSpotCount, [](Id id, int64_t target) -> Rule { return RoutesWith({ERouteStatus::Find, ERouteStatus::OpenUp, ERouteStatus::Sign}); }},
    {Kind::SignSpotCount, [](Id id, int64_t target) -> Rule { return Count(OnRoute({ERouteStatus::Sign})); }},
    {Kind::TotalSignSpotCount, [](Id id, int64_t target) -> Rule { return RoutesWith({ERouteStatus::Sign}); }},
    {Kind::SignServiceCount, [](Id id, int64_t target) -> Rule { return Count(OnAnyText(E::OnSpotServiceLvChangedArgs)); }},
    {Kind::TotalSignServiceCount, [](Id id, int64_t target) -> Rule { return State(OnAnyText(E::OnSpotServiceLvChangedArgs), SignedServices); }},
    {Kind::GetServiceCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnGetService)); }},
    {Kind::TotalGetServiceCount, [](Id id, int64_t target) -> Rule { return Total(On(E::OnGetService), Counters::totalGetServiceCount); }},
    {Kind::BuildedTAStoreCount, [](Id id, int64_t target) -> Rule { return Count(OnStoreBuilt()); }},
    {Kind::TotalBuildedTAStoreCount, [](Id id, int64_t target) -> Rule { return State(OnStoreBuilt(), BuiltStores); }},
    {Kind::BuildedTAStore, [](Id id, int64_t target) -> Rule { return State(OnText(E::OnTAStoreStatusChanged_Args, id), [=] { return ValueIf(IsStoreBuilt(id), target); }); }}
);
// clang-format on

}  // namespace
