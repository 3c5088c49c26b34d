// The conditions on the world map: routes, spots and branch stores.
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "data/conditions/ConditionKinds.h"
#include "data/conditions/EConditionType.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapEvents.h"

namespace {

using namespace EConditionType;
using Values = const TextList&;
using Kind = ConditionKind;

int64_t SignedRouteCount() {
  return std::ssize(GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Sign}));
}

// Both goals are inclusive: a value of 5 is met at exactly 5.
bool HasSpotScore(Values v) { return GameDataMgr::_RouteUserData()->GetCurTotalSpotScoreValue() >= LongAt(v, 0); }
bool HasSignedRoutes(Values v) { return SignedRouteCount() >= LongAt(v, 0); }

// The route must be signed as well as reach the level. Otherwise a required level of 0 would pass
// for a route that is not signed, since GetRouteLv gives 0 for an unknown one.
bool HasRouteLevel(Values v) {
  const auto routes = GameDataMgr::_RouteUserData();
  return routes->CheckRouteIsSign(TextAt(v, 0)) && routes->GetRouteLv(TextAt(v, 0)) >= LongAt(v, 1);
}

// Found means anything but None, so routes opened up or signed count as well.
bool HasFoundRoutesInRange(Values v) {
  return Kind::InRange(std::ssize(GameDataMgr::_RouteUserData()->GetRouteDataExcludeStatus(ERouteStatus::None)), v, 0);
}

// An unknown store fails the condition, while a store whose row lists no routes meets it.
bool HasSignedWholeStore(Values v) {
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig(TextAt(v, 0));
  return store && std::ranges::all_of(store->TravelRouteCfgs, [](const auto& route) {
           return GameDataMgr::_RouteUserData()->CheckRouteIsSign(route->ID);
         });
}

// The goal comes first, then the present count: a goal of 5 with three signed routes gives "5" and
// "3".
TextList GoalAndSigned(Values v) { return {TextAt(v, 0), std::to_string(SignedRouteCount())}; }

// A route without a place on the map leaves the name empty, but the level is still given.
TextList SpotAndLevel(Values v) {
  const auto spot = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(TextAt(v, 0));
  return {spot ? _ToLanguage(spot->NameID) : "", TextAt(v, 1)};
}

TextList Store(Values v) {
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(TextAt(v, 0));
  return {area ? GameDataMgr::SpawnAreaCfgs()->GetTAFullName(area->ID) : ""};
}

// A row joins a kind to its text key, its test and the function that fills the text. Test and
// filler read the same list of values, so a change in the order of the values concerns both.
REGISTER_CONDITION_KINDS({NeedSignRouteLv, "ConditionText_UI_1005_F2", &HasRouteLevel, &SpotAndLevel},
                         {NeedTAStoreAllSpotSign, "ConditionText_UI_1013_F1", &HasSignedWholeStore, &Store},
                         {NeedSpotScore, "ConditionText_UI_1014_F1", &HasSpotScore, &Kind::First},
                         {NeedSignSpotCount, "ConditionText_UI_1015_F1", &HasSignedRoutes, &GoalAndSigned},
                         {NeedFindRouteInRange, "ConditionText_UI_1019_F2", &HasFoundRoutesInRange, &Kind::FirstTwo});

// The feature unlocks wait on the routes being signed.
void WatchSignedRoutes(Object& owner, const std::string& kind) {
  // Only a change to Sign can raise the number of signed routes, so other changes cause no
  // recheck. The kind is captured by value, as the listener outlives this call.
  MEventCentre::AddListener(MEventType::OnRouteStatusChangedArgs,
                            Bind(&owner, [kind](const OnRouteStatusChangedArgs& change) {
                              if (change.m_Status == ERouteStatus::Sign) SystemUnlockHelper::OnUnlockCondChanged(kind);
                            }));
}
const SystemUnlockHelper::WatchKind kSignedRoutesWatch({NeedSignSpotCount}, &WatchSignedRoutes);

}  // namespace
