/*
 * Answers questions about stores and their routes: prices, top levels, order and progress. Routes
 * sit inside their store's row and are indexed by id at load. Explore prices and IsAllRouteFind
 * follow the route statuses in RouteUserData, so their results change during play.
 */
#include "worldmap/model/TAStoreCfgs.h"

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/LevelRows.h"
#include "worldmap/model/RouteUserData.h"

REGISTER_TABLE(TAStoreCfgs, 310)

int64_t RouteLVItem::GetCurSignPrice() const {
  const auto effects = GameDataMgr::_AffectUserData();
  if (!effects) return SignCoins;
  // Only the bonus is rounded up: 15 coins at 10 percent give 1.5, so 2, and the price is 17.
  return SignCoins + CeilToLong(static_cast<float>(SignCoins * effects->signCoinBuff()) / 100.0f);
}

Shared<RouteLVItem> TravelRouteCfgsItem::GetTargetLvItem(int64_t level) const {
  return LevelRows::Find(RouteLV, level);
}

int64_t TravelRouteCfgsItem::GetMaxLv() const { return LevelRows::MaxLevel(RouteLV); }

size_t TAStoreCfgsItem::CountFoundRoutes() const {
  return std::ranges::count_if(TravelRouteCfgs, [](const auto& route) {
    return GameDataMgr::_RouteUserData()->GetRouteStatus(route->ID) != ERouteStatus::None;
  });
}

// With prices 100, 200 and 300 and one route found, exploring costs 200; beyond the list the last
// price stays.
int64_t TAStoreCfgsItem::GetExplorePrice() const { return ToLong(TextAtOrLast(ExplorePrice, CountFoundRoutes())); }

// A store without routes counts as fully found.
bool TAStoreCfgsItem::IsAllRouteFind() const { return CountFoundRoutes() == TravelRouteCfgs.size(); }

int64_t TAStoreCfgsItem::GetTAStoreMaxLv() const {
  int64_t total = 0;
  for (const auto& route : TravelRouteCfgs) total += route->GetMaxLv();
  return total;
}

void TAStoreCfgs::DoAfterConfigLoaded() {
  for (const auto& store : datas) {
    // SpawnAreaCfgs pairs routes with places in this insertion order, so changing it moves routes
    // on the map.
    for (const auto& route : store->TravelRouteCfgs) m_Routes.emplace(route->ID, route);
  }
}

Shared<TravelRouteCfgsItem> TAStoreCfgs::GetTravelRouteCfgById(const std::string& routeId) const {
  return _TryGetValueSafely(m_Routes, routeId);
}

int TAStoreCfgs::GetTAStoreOrder(const std::string& storeId) const {
  const auto index = IndexOf(storeId);
  return index ? static_cast<int>(*index) : -1;
}

int64_t TAStoreCfgs::GetTargetLvPerCusGoodRate(const std::string& routeId, int64_t level) const {
  const auto route = GetTravelRouteCfgById(routeId);
  return route ? LevelRows::SumUpTo(route->RouteLV, &RouteLVItem::PerCusGoodRate, level) : 0;
}

std::string TAStoreCfgs::ConvertETGCompeteTypeToStr(const std::string& type) {
  // An unset hook and a text that names no property both end in the fallback text.
  const auto name = propertyName ? propertyName(type) : std::nullopt;
  return name ? *name : _ToLanguage("Common_TGProperty_1004");
}
