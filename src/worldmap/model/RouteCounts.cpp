// The count formulas that follow the routes the player has found.
#include "core/MathTools.h"
#include "data/goods/CountCaluteUtils.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

auto FoundRoutes() { return GameDataMgr::_RouteUserData()->GetRouteDataExcludeStatus(ERouteStatus::None); }

// The best route is the found one that comes latest in the stores' order.
int64_t BestSignPrice() {
  const auto stores = GameDataMgr::TAStoreCfgs();
  const auto& order = stores->allTravelRouteCfgD();
  // A route that is not in the table ranks -1, below any that is.
  const auto rankOf = [&](const Shared<RouteUserDataArgs>& route) {
    const auto found = order.find(route->routeId());
    return found == order.end() ? -1 : found - order.begin();
  };
  const auto routes = FoundRoutes();
  const auto best = std::ranges::max_element(routes, {}, rankOf);
  // The end test comes first because rankOf reads through the iterator. A rank below 0 means that
  // none of the found routes is in the table.
  if (best == routes.end() || rankOf(*best) < 0) return 0;
  const auto level = stores->GetTravelRouteCfgById((*best)->routeId())->GetTargetLvItem((*best)->lv());
  return level ? level->GetCurSignPrice() : 0;
}

// Rounds up: values 2 and 0.5 with three found routes make 3.5, which gives 4.
int64_t LinearInRoutes(const TextList& arguments) {
  return CeilToInt(FloatAt(arguments, 0) + FloatAt(arguments, 1) * static_cast<float>(FoundRoutes().size()));
}

// Values a, b and c make a*n*n + b*n + c, rounded up: 0.5, 1 and 2 with three found routes make
// 9.5, which gives 10.
int64_t SquareInRoutes(const TextList& arguments) {
  const auto n = static_cast<float>(FoundRoutes().size());
  return CeilToInt(FloatAt(arguments, 0) * n * n + FloatAt(arguments, 1) * n + FloatAt(arguments, 2));
}

// A share of 0.25 of a price of 10 makes 2.5, which rounds up to 3. Without a found route the
// result is 0.
int64_t BestSignPriceShare(const TextList& arguments) {
  return CeilToLong(FloatAt(arguments, 0) * static_cast<float>(BestSignPrice()));
}

const CountCaluteUtils::Formulas kFormulas{{EGoodsCountType::AAddBMultFindRoute, &LinearInRoutes},
                                           {EGoodsCountType::Func5, &SquareInRoutes},
                                           {EGoodsCountType::BestBuffSignPriceMult, &BestSignPriceShare}};

}  // namespace
