/*
 * Keeps the player's progress on the world map: stores, routes, spot services and explore power. A
 * record is made on the first request for a configured id, so even a getter may add an entry and
 * save. Stores go from building, through waiting for a check, to built. Routes go from found to
 * opened up to signed, and signing sets the level and reports the score gained. The explore power
 * totals are summed from the found routes, again whenever a route is found.
 */
#include "worldmap/model/RouteUserData.h"

#include "core/Collections.h"
#include "core/SystemLanguage.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/player/TravelScoreGain.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "platform/analytics/MStatistics.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapTuning.h"

REGISTER_RECORD(RouteUserData, 70)

namespace {

// Empty both for a null store and for one whose routes are all signed, so the caller can treat the
// two alike.
std::string FirstUnsignedRoute(const Shared<TAStoreCfgsItem>& store) {
  if (!store) return "";
  for (const auto& route : store->TravelRouteCfgs) {
    if (!GameDataMgr::_RouteUserData()->CheckRouteIsSign(route->ID)) return route->ID;
  }
  return "";
}

// The route that the player should sign next: one of the newest store, or else of the store to be built after it.
std::string NextRouteToSign() {
  Shared<TAStoreCfgsItem> lastBuilt;
  Shared<TAStoreCfgsItem> firstUnbuilt;
  for (const auto& store : GameDataMgr::TAStoreCfgs()->datas) {
    // The scan ends at the first store that is not built. With stores A, B and C, of which A and B
    // are built, B is the newest and C the next to build; a built store after a gap is not looked
    // at.
    if (!GameDataMgr::_RouteUserData()->CheckTAStoreIsBuild(store->ID)) {
      firstUnbuilt = store;
      break;
    }
    lastBuilt = store;
  }
  const std::string route = FirstUnsignedRoute(lastBuilt);
  // Also empty when all stores are built and the last one has no unsigned route, as firstUnbuilt
  // is then null.
  return route.empty() ? FirstUnsignedRoute(firstUnbuilt) : route;
}

// The constant exists so that the assignment runs during static initialization; the comma operator
// makes its value true. The functions reach for the game data only when they are called, not here.
const bool kCustomerWishesHooked =
    (CustomerCfgs::routes = {.isSigned =
                                 [](const std::string& routeId) {
                                   return GameDataMgr::_RouteUserData()->CheckRouteIsSign(routeId);
                                 },
                             .nextToSign = &NextRouteToSign},
     true);

}  // namespace

// The default stores pass through the same three steps as a store that the player builds. A
// default route is signed here only if its row has no RouteTGCfgs; another one stays found.
void RouteUserData::OnLoadFailAndNew() {
  const TextList& stores = Tuning<WorldMapTuning>()->DefaultBuildTAStore;
  for (const std::string& storeId : stores) BuildTAStore(storeId);
  // This also moves the end times back to now, since BuildTAStore has just set them BuildCD ahead.
  OnTAStoreBuildedWaiteCheck(stores);
  OnTAStoreBuilded(stores);
  for (const std::string& routeId : Tuning<WorldMapTuning>()->DefaultSignRoute) OnFindRoute(routeId);
}

// Fits a loaded save to the current tables. In each part the entries that are null or have no row
// are dropped first, because the loop after it uses entry and row without testing them.
void RouteUserData::ClampLoaded() {
  const int64_t now = TimeHelper::GetServerTime();
  const auto stores = GameDataMgr::TAStoreCfgs();
  const auto services = GameDataMgr::SpotServiceCfgs();
  DropEntries(m_TAStoreDataD, "m_TAStoreDataD",
              [&](const std::string& id, const auto& entry) { return !entry || !stores->GetConfig(id); });
  for (const auto& [id, store] : m_TAStoreDataD) {
    store->KeepBuilt(*this, Contains(Tuning<WorldMapTuning>()->DefaultBuildTAStore, id), now);
    store->ClampLoaded(*this, id, stores->GetConfig(id)->BuildCD, now);
  }
  DropEntries(m_RouteDataD, "m_RouteDataD",
              [&](const std::string& id, const auto& entry) { return !entry || !stores->GetTravelRouteCfgById(id); });
  for (const auto& [id, route] : m_RouteDataD) {
    const auto row = stores->GetTravelRouteCfgById(id);
    // The flag tells of a route without RouteTGCfgs, the kind that OnFindRoute signs as soon as it
    // is found.
    route->KeepFound(*this, row->RouteTGCfgs.empty());
    route->ClampLoaded(*this, id, row->GetMaxLv(), now);
  }
  DropEntries(m_SpotServiceLvDataD, "m_SpotServiceLvDataD",
              [&](const std::string& id, const auto& entry) { return !entry || !services->GetConfig(id); });
  for (const auto& [id, service] : m_SpotServiceLvDataD)
    service->ClampLoaded(*this, id, services->GetConfig(id)->maxLv);
  // Each draw of the find-service offer raises a service by a level.
  KeepWithin(m_GetServiceCount, 0, services->totalServiceLv(), "m_GetServiceCount");
  if (std::erase_if(m_WaiteSelectSignServiceIDL, [&](const std::string& id) { return !services->GetConfig(id); }) > 0)
    NoteClamped("m_WaiteSelectSignServiceIDL", "drops services that are not in the tables");
}

// Unlike the loops in ClampLoaded, these test the entries themselves, and a store without a row is
// handled with a build time of 0.
void RouteUserData::KeepTimesBehind(int64_t now) {
  for (const auto& [id, store] : m_TAStoreDataD) {
    const auto row = GameDataMgr::TAStoreCfgs()->GetConfig(id);
    if (store) store->KeepTimesBehind(*this, id, row ? row->BuildCD : 0, now);
  }
  for (const auto& [id, route] : m_RouteDataD) {
    if (route) route->KeepTimesBehind(*this, id, now);
  }
}

void RouteUserData::AfterLoaded() { VerifyExplorePower(); }

// Gives null only for an id that is not configured, which keeps unknown ids out of the save. A
// missing or empty entry is filled and saved at once. A mere read can therefore grow the map, so
// keep requests for new ids out of loops over the same map.
template <class Entry>
Shared<Entry> RouteUserData::FindOrAdd(Entries<Entry>& entries, const std::string& id, bool isConfigured) {
  if (!isConfigured) return nullptr;
  Shared<Entry>& entry = entries[id];
  if (!entry) {
    entry = MakeShared<Entry>(id);
    SaveData();
  }
  return entry;
}

Shared<TAStoreUserDataArgs> RouteUserData::GetTAStoreData(const std::string& storeId) {
  return FindOrAdd(m_TAStoreDataD, storeId, GameDataMgr::TAStoreCfgs()->GetConfig(storeId) != nullptr);
}

Shared<RouteUserDataArgs> RouteUserData::GetRouteData(const std::string& routeId) {
  return FindOrAdd(m_RouteDataD, routeId, GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(routeId) != nullptr);
}

Shared<SpotServiceUserDataArgs> RouteUserData::GetSpotServiceData(const std::string& serviceId) {
  return FindOrAdd(m_SpotServiceLvDataD, serviceId, GameDataMgr::SpotServiceCfgs()->GetConfig(serviceId) != nullptr);
}

void RouteUserData::SetSpawnArea(const std::string& spawnAreaId) {
  m_SpawnAreaID = spawnAreaId;
  if (const auto region = GameDataMgr::SpawnAreaCfgs()->GetConfig(spawnAreaId)) {
    // The country is the region's area for the system language. If the region lists none for that
    // language, m_CountryID keeps its former value.
    const auto home = std::ranges::find(region->LanTypeForArea, SystemLanguageName(), &LanTypeForAreaItem::LanType);
    if (home != region->LanTypeForArea.end()) m_CountryID = home->ThirdAreaID;
  }
  SaveData();
}

// Stores

bool RouteUserData::BuildTAStore(const std::string& storeId) {
  const auto store = GetTAStoreData(storeId);
  // Unknown stores stop here, which is why the row can be used below without a test.
  if (!store) return false;
  store->SetIsBuildStatus(ETAStoreStatus::InBuilding);
  // At server time 1000 with a BuildCD of 60, the build ends at 1060.
  store->SetBuildEndTime(TimeHelper::GetServerTime() + GameDataMgr::TAStoreCfgs()->GetConfig(storeId)->BuildCD);
  // The default stores are given, not built by the player, so they stay out of the statistics.
  if (!Contains(Tuning<WorldMapTuning>()->DefaultBuildTAStore, storeId)) MStatistics::OnRoute_Build(storeId);
  SaveData();
  // The default stores of a new game are built before any observer exists.
  if (onStoreBuildStarted) onStoreBuildStarted(storeId);
  return true;
}

void RouteUserData::OnTAStoreBuildedWaiteCheck(const std::vector<std::string>& storeIds) {
  for (const std::string& storeId : storeIds) {
    const auto store = GetTAStoreData(storeId);
    if (!store) continue;
    // A build that is cut short must not keep an end time in the future.
    store->SetBuildEndTime(TimeHelper::GetServerTime());
    store->SetIsBuildStatus(ETAStoreStatus::WaiteCheck);
  }
  SaveData();
}

void RouteUserData::OnTAStoreBuilded(const std::vector<std::string>& storeIds) {
  for (const std::string& storeId : storeIds) {
    if (const auto store = GetTAStoreData(storeId)) store->SetIsBuildStatus(ETAStoreStatus::AreadyBuilded);
  }
  SaveData();
}

// A store that waits for its check does not count as built yet. Not const, since the lookup may
// add a record.
bool RouteUserData::CheckTAStoreIsBuild(const std::string& storeId) {
  const auto store = GetTAStoreData(storeId);
  return store && store->status() == ETAStoreStatus::AreadyBuilded;
}

// Looks only at records that exist: a store that has not been asked for yet is missing from the
// result, whatever the status.
std::vector<Shared<TAStoreUserDataArgs>> RouteUserData::GetTAStoreByBuildStatus(ETAStoreStatus status) const {
  return _Where(_ToList(m_TAStoreDataD), [&](const auto& store) { return store->status() == status; });
}

// The main store is the first in the table's order; the others are branches.
bool RouteUserData::IsMainTAStore(const std::string& storeId) const {
  return GameDataMgr::TAStoreCfgs()->GetTAStoreOrder(storeId) == 0;
}

std::vector<Shared<SpotServiceUserDataArgs>> RouteUserData::ServicesOfStore(const std::string& storeId) {
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(storeId);
  if (!area) return {};
  auto services = _Select(area->ServiceIds, [this](const std::string& id) { return GetSpotServiceData(id); });
  // An area may list a service that has no row, for which GetSpotServiceData gives null. The
  // callers use the entries without a test.
  std::erase(services, nullptr);
  return services;
}

std::vector<Shared<RouteUserDataArgs>> RouteUserData::RoutesOfStore(const std::string& storeId) {
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig(storeId);
  if (!store) return {};
  // The ids come from the route rows of the store itself, so nulls are not filtered out here, and
  // the callers read the results directly.
  return _Select(store->TravelRouteCfgs, [this](const auto& route) { return GetRouteData(route->ID); });
}

// Picks the look with the highest Lv that the store's service levels reach: with looks at 0, 5 and
// 10 and a total of 7, it is the one at 5. The looks need not be sorted. Null while the store is
// not built, has no area or reaches no look.
Shared<LvBuildingItem> RouteUserData::CurrentLook(const std::string& storeId) {
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(storeId);
  if (!CheckTAStoreIsBuild(storeId) || !area) return nullptr;
  const int64_t serviceLevels = GetTAStoreServiceCurTotalLv(storeId);
  Shared<LvBuildingItem> best;
  for (const auto& look : area->LvBuilding) {
    if (look->Lv <= serviceLevels && (!best || look->Lv > best->Lv)) best = look;
  }
  return best;
}

std::string RouteUserData::GetTAIconRes(const std::string& storeId) {
  const auto look = CurrentLook(storeId);
  if (!look) return "";
  return IsMainTAStore(storeId) ? look->MainIconRes : look->BranchIconRes;
}

std::string RouteUserData::GetTAPrefabRes(const std::string& storeId) {
  const auto look = CurrentLook(storeId);
  if (!look) return "";
  return IsMainTAStore(storeId) ? look->MainPrefabs : look->BranchPrefabs;
}

int64_t RouteUserData::GetTAStoreServiceCurTotalLv(const std::string& storeId) {
  int64_t total = 0;
  // A negative level counts as 0, so it cannot lower the total of the others.
  for (const auto& service : ServicesOfStore(storeId)) total += std::max<int64_t>(service->lv(), 0);
  return total;
}

float RouteUserData::GetTAStoreServiceProgress(const std::string& storeId) {
  if (!GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(storeId)) return 0;
  const int64_t allLevels = GameDataMgr::SpotServiceCfgs()->totalServiceLv();
  // With no levels to gain in the tables, the progress counts as complete; this also keeps the
  // division below from a zero divisor.
  if (allLevels < 1) return 1;
  return static_cast<float>(GetTAStoreServiceCurTotalLv(storeId)) / static_cast<float>(allLevels);
}

// Gives the signed services and then all services of the store's area: levels of 0, 2 and 1 give
// {2, 3}.
std::pair<int, int> RouteUserData::GetTAStoreUnLockServiceProgress(const std::string& storeId) {
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(storeId);
  if (!area) return {0, 0};
  const auto isSigned = [this](const std::string& serviceId) { return GetSpotServiceLv(serviceId) > 0; };
  return {std::ranges::count_if(area->ServiceIds, isSigned), area->ServiceIds.size()};
}

void RouteUserData::SetContinueExploreServiceCount(const std::string& storeId, int64_t count) {
  if (const auto store = GetTAStoreData(storeId)) store->SetContinueExploreServiceCount(count);
  SaveData();
}

void RouteUserData::SetContinueExploreSpotCount(const std::string& storeId, int64_t count) {
  if (const auto store = GetTAStoreData(storeId)) store->SetContinueExploreSpotCount(count);
  SaveData();
}

void RouteUserData::SetExploreFindServiceSpotCount(const std::string& storeId, int64_t count) {
  if (const auto store = GetTAStoreData(storeId)) store->SetExploreFindServiceSpotCount(count);
  SaveData();
}

// Adds to the stored count through the setter, which does the saving. For an unknown store nothing
// is changed or saved.
void RouteUserData::AddContinueExploreServiceCount(const std::string& storeId, int64_t count) {
  const auto store = GetTAStoreData(storeId);
  if (store) SetContinueExploreServiceCount(storeId, store->continueExploreServiceCount() + count);
}

void RouteUserData::AddContinueExploreSpotCount(const std::string& storeId, int64_t count) {
  const auto store = GetTAStoreData(storeId);
  if (store) SetContinueExploreSpotCount(storeId, store->continueExploreSpotCount() + count);
}

void RouteUserData::AddExploreFindServiceSpotCount(const std::string& storeId, int64_t count) {
  const auto store = GetTAStoreData(storeId);
  if (store) SetExploreFindServiceSpotCount(storeId, store->exploreFindServiceSpotCount() + count);
}

void RouteUserData::SetLastExploreServiceId(const std::string& storeId, const std::string& serviceId) {
  if (const auto store = GetTAStoreData(storeId)) store->SetLastExploreServiceId(serviceId);
  SaveData();
}

// Routes

Shared<RouteUserDataArgs> RouteUserData::ChangeRouteStatus(const std::string& routeId, ERouteStatus status) {
  const auto route = GetRouteData(routeId);
  if (!route) return nullptr;
  // The former status is not checked here; the order of found, opened up and signed comes from the
  // callers below.
  route->SetStatus(status);
  SaveData();
  return route;
}

void RouteUserData::OnFindRoute(const std::string& routeId) {
  if (!ChangeRouteStatus(routeId, ERouteStatus::Find)) return;
  // The route has just left None, so its share of the explore power has to enter the totals.
  VerifyExplorePower();
  // A route without RouteTGCfgs goes on to signed within this call; the others stay found until
  // OnOpenUpRoute is called. The row exists, as the status change above succeeded.
  if (GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(routeId)->RouteTGCfgs.empty()) OnOpenUpRoute(routeId);
}

// Opening up leads straight on to signing, so OpenUp is only a passing status here.
void RouteUserData::OnOpenUpRoute(const std::string& routeId) {
  if (ChangeRouteStatus(routeId, ERouteStatus::OpenUp)) OnSignRoute(routeId);
}

void RouteUserData::OnSignRoute(const std::string& routeId) {
  // A route loaded from a save has no score yet: settle it while it is still unsigned, or the gain would read as 0.
  if (const auto route = GetRouteData(routeId)) route->spotScoreValue();
  if (const auto route = ChangeRouteStatus(routeId, ERouteStatus::Sign)) SetRouteLv(route);
}

void RouteUserData::SetRouteLv(const Shared<RouteUserDataArgs>& route) {
  // Must be read before SetLv, since the gain reported at the end is the difference between the
  // two totals. With isDevTravelLV on, both are the same maximum and the gain is 0.
  const int64_t scoreBefore = GetCurTotalSpotScoreValue();
  const auto row = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(route->routeId());
  if (!row || route->status() != ERouteStatus::Sign) return;

  // The route's level is the sum of the levels that its services lend it, held to the table's
  // maximum: 2 and 3 lent with a maximum of 4 give 4.
  int64_t level = 0;
  for (const auto& [serviceId, lent] : route->serviceProvideLv()) level += lent;
  route->SetLv(std::clamp<int64_t>(level, 0, row->GetMaxLv()));
  SaveData();

  // A default route that is signed at level 0 reports no gain, so the start of a new game stays
  // quiet. Other routes report even at level 0.
  if (route->lv() > 0 || !Contains(Tuning<WorldMapTuning>()->DefaultSignRoute, row->ID)) {
    TravelScoreGain::Report(TravelScoreGain::kSpot, GetCurTotalSpotScoreValue() - scoreBefore);
  }
}

void RouteUserData::SetRouteMainStoryIsShow(const std::string& routeId) {
  const auto route = GetRouteData(routeId);
  if (!route) return;
  route->SetRouteIsShowMainStory();
  SaveData();
}

ERouteStatus RouteUserData::GetRouteStatus(const std::string& routeId) {
  const auto route = GetRouteData(routeId);
  return route ? route->status() : ERouteStatus::None;
}

int64_t RouteUserData::GetRouteLv(const std::string& routeId) {
  const auto route = GetRouteData(routeId);
  return route ? route->lv() : 0;
}

// Searches the existing records only. A route that has not been asked for yet has none, so even a
// search for None can miss it.
std::vector<Shared<RouteUserDataArgs>> RouteUserData::GetRouteDataByStatus(
    const std::vector<ERouteStatus>& statuses) const {
  return _Where(_ToList(m_RouteDataD), [&](const auto& route) { return Contains(statuses, route->status()); });
}

std::vector<Shared<RouteUserDataArgs>> RouteUserData::GetRouteDataExcludeStatus(ERouteStatus status) const {
  return _Where(_ToList(m_RouteDataD), [&](const auto& route) { return route->status() != status; });
}

std::vector<Shared<RouteUserDataArgs>> RouteUserData::GetSecondAreaAllSignRoute(const std::string& areaId) {
  std::vector<Shared<RouteUserDataArgs>> routes;
  for (const std::string& routeId : GameDataMgr::SpawnAreaCfgs()->GetTheSecondAreaAllRouteIDs(areaId)) {
    // The test passes only for signed routes, so no null gets into the list.
    if (CheckRouteIsSign(routeId)) routes.push_back(GetRouteData(routeId));
  }
  return routes;
}

int64_t RouteUserData::GetTheSecondAreaAllLv(const std::string& areaId) {
  int64_t total = 0;
  for (const std::string& routeId : GameDataMgr::SpawnAreaCfgs()->GetTheSecondAreaAllRouteIDs(areaId)) {
    total += GetRouteLv(routeId);
  }
  return total;
}

// Services

int64_t RouteUserData::GetSpotServiceLv(const std::string& serviceId) {
  const auto service = GetSpotServiceData(serviceId);
  return service ? service->lv() : 0;
}

// Walks the table and not the records, so services without a record get one on the way.
int64_t RouteUserData::GetTotalSpotServiceLv() {
  int64_t total = 0;
  for (const auto& service : GameDataMgr::SpotServiceCfgs()->datas) total += GetSpotServiceLv(service->ID);
  return total;
}

void RouteUserData::SetGetServiceCount(int64_t count) {
  // Keeps the price of the next draw from falling below its base.
  m_GetServiceCount = std::max<int64_t>(count, 0);
  SaveData();
}

// The price grows by a fixed step per draw: a base of 100 and a step of 20 come to 160 after three
// draws.
int64_t RouteUserData::GetCurGetServicePrice() const {
  return Tuning<WorldMapTuning>()->GetServiceBasePrice +
         m_GetServiceCount * Tuning<WorldMapTuning>()->GetServiceIncreasePrice;
}

// Replaces the whole list, so an empty one clears the pending choice.
void RouteUserData::SetWaiteSelectSignServiceId(std::vector<std::string> serviceIds) {
  m_WaiteSelectSignServiceIDL = std::move(serviceIds);
  SaveData();
}

// Scores and explore power

int64_t RouteUserData::GetCurTotalSpotScoreValue() {
  // The largest value meets any score that a condition asks for. Callers may compare it or take
  // differences, but adding to it would overflow.
  if (AffectUserData::isDevTravelLV) return std::numeric_limits<int64_t>::max();
  int64_t total = 0;
  for (const auto& [id, route] : m_RouteDataD) total += route->spotScoreValue();
  for (const auto& [id, service] : m_SpotServiceLvDataD) total += service->spotScoreValue();
  return total;
}

// Covers the routes and services of one store, and takes no notice of isDevTravelLV.
int64_t RouteUserData::GetCurTAStoreSpotScoreValue(const std::string& storeId) {
  int64_t total = 0;
  for (const auto& route : RoutesOfStore(storeId)) total += route->spotScoreValue();
  for (const auto& service : ServicesOfStore(storeId)) total += service->spotScoreValue();
  return total;
}

// The score that one service brings to a store through the routes it is lent to. Only signed
// routes count, each with the award of the level lent: a service lent at level 2 to two routes
// that award 30 and 50 for that level gives 80.
int64_t RouteUserData::GetTAStoreSpotScoreByService(const std::string& storeId, const std::string& serviceId) {
  if (!CheckTAStoreIsBuild(storeId)) return 0;
  int64_t total = 0;
  for (const auto& route : RoutesOfStore(storeId)) {
    const auto lent = route->serviceProvideLv().find(serviceId);
    if (route->status() != ERouteStatus::Sign || lent == route->serviceProvideLv().end()) continue;
    const auto row = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(route->routeId());
    if (const auto level = row->GetTargetLvItem(lent->second)) total += level->AwardSpotScore;
  }
  return total;
}

// Sums afresh from zero instead of adding the new route's share, so repeated calls cannot count a
// route twice. Found routes count whether or not they are signed.
void RouteUserData::VerifyExplorePower() {
  m_ExplorePowerLimit = m_ExplorePowerPerConsum = 0;
  for (const auto& route : GetRouteDataExcludeStatus(ERouteStatus::None)) {
    const auto row = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(route->routeId());
    if (!row) continue;
    m_ExplorePowerLimit += row->AddExplorePowerLimit;
    m_ExplorePowerPerConsum += row->AddExplorePowerConsume;
  }
}

int64_t RouteUserData::GetCurExplorePowerLimit() const {
  return m_ExplorePowerLimit + Tuning<WorldMapTuning>()->DefaultExplorePowerLimit;
}

// The reduction from the affects lowers this limit by the same amount as the cost of exploring: a
// limit of 150 and a reduction of 10 give 140.
int64_t RouteUserData::GetCurExplorePowerActualLimit() const {
  return GetCurExplorePowerLimit() - GameDataMgr::_AffectUserData()->subPerExploreNeedPower();
}

// The cost rises with the routes found and falls with the affects: 20 from routes, a default of 30
// and a reduction of 5 give 45.
int64_t RouteUserData::GetCurExplorePowerConsume() const {
  return m_ExplorePowerPerConsum + Tuning<WorldMapTuning>()->DefaultExplorePowerConsume -
         GameDataMgr::_AffectUserData()->subPerExploreNeedPower();
}
