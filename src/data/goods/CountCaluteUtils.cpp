#include "data/goods/CountCaluteUtils.h"

#include "core/MathTools.h"
#include "data/ParseEnumText.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/TALvUserData.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

auto FoundRoutes() { return GameDataMgr::_RouteUserData()->GetRouteDataExcludeStatus(ERouteStatus::None); }

// The best route is the found one that comes latest in the stores' order.
int64_t BestSignPrice() {
  const auto stores = GameDataMgr::TAStoreCfgs();
  const auto& order = stores->allTravelRouteCfgD();
  const auto rankOf = [&](const Shared<RouteUserDataArgs>& route) {
    const auto found = order.find(route->routeId());
    return found == order.end() ? -1 : found - order.begin();
  };
  const auto routes = FoundRoutes();
  const auto best = std::ranges::max_element(routes, {}, rankOf);
  if (best == routes.end() || rankOf(*best) < 0) return 0;
  const auto level = stores->GetTravelRouteCfgById((*best)->routeId())->GetTargetLvItem((*best)->lv());
  return level ? level->GetCurSignPrice() : 0;
}

int64_t Scaled(float ratio, int64_t value) { return CeilToLong(ratio * static_cast<float>(value)); }

}  // namespace

int64_t CountCaluteUtils::GetCount(EGoodsCountType type, const TextList& arguments) {
  const float a = FloatAt(arguments, 0), b = FloatAt(arguments, 1), c = FloatAt(arguments, 2);
  switch (type) {
    case EGoodsCountType::None:
      return LongAt(arguments, 0);
    case EGoodsCountType::OfflineMultiple:
      return std::max(Scaled(a, GameDataMgr::_AffectUserData()->perMinOnlineOrder()), LongAt(arguments, 1));
    case EGoodsCountType::TALvRatioAndLowerLimit:
      return std::max(Scaled(a, GameDataMgr::_TALvUserData()->lv()), LongAt(arguments, 1));
    case EGoodsCountType::AAddBMultFindRoute:
      return CeilToInt(a + b * static_cast<float>(FoundRoutes().size()));
    case EGoodsCountType::Func5: {
      const auto n = static_cast<float>(FoundRoutes().size());
      return CeilToInt(a * n * n + b * n + c);
    }
    case EGoodsCountType::BestBuffSignPriceMult:
      return Scaled(a, BestSignPrice());
  }
  return 0;
}

int64_t CountCaluteUtils::GetCount(const std::string& type, const TextList& arguments) {
  return GetCount(ParseEnumText<EGoodsCountType>(type).value_or(EGoodsCountType::None), arguments);
}
