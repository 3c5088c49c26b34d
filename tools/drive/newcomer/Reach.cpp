/*
 * Answers what the player could do next on the map, worked out from the records and tables at each
 * call with no state kept here. Exploring is judged for the last built store, signing falls back
 * on exploring while no route is found, and building rests on the branch price.
 */
#include "drive/newcomer/Reach.h"

#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/conditions/ConditionHelper.h"
#include "data/goods/Bag.h"
#include "tourguides/model/TGUserData.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

// Last in table order, not the latest built: the loop runs to the end and later rows overwrite
// earlier ones. Empty when nothing is built.
std::string LastBuiltStore() {
  std::string last;
  for (const auto& row : GameDataMgr::TAStoreCfgs()->GetListCopy()) {
    if (GameDataMgr::_RouteUserData()->CheckTAStoreIsBuild(row->ID)) last = row->ID;
  }
  return last;
}

}  // namespace

bool Reach::IsAnyGuideFree() {
  const auto guides = GameDataMgr::_TGUserData();
  return std::ranges::any_of(guides->GetGuideIds(), [&](const std::string& id) {
    const auto guide = guides->GetTGUserData(id);
    // A record at level 0 does not count as a guide.
    return guide && guide->lv() > 0 && guide->GetTGNowStatus() == ETGStatus::None;
  });
}

bool Reach::CanExplore() {
  const auto world = GameDataMgr::_RouteUserData();
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig(LastBuiltStore());
  // The store is tested first because the price and the routes below are read through it.
  if (!store || !IsAnyGuideFree() || Bag::ExplorePower()->Count() < world->GetCurExplorePowerConsume()) return false;
  if (Bag::Money()->Count() < store->GetExplorePrice()) return false;
  return std::ranges::any_of(store->TravelRouteCfgs,
                             [&](const auto& route) { return world->GetRouteStatus(route->ID) == ERouteStatus::None; });
}

int64_t Reach::ExplorePrice() {
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig(LastBuiltStore());
  return store ? store->GetExplorePrice() : 0;
}

bool Reach::CanSignNext() {
  const auto found = GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Find});
  if (found.empty()) return CanExplore();
  // The goal leads to the store of the first found route, where any found route whose cool-down is over will do.
  const auto routes = GameDataMgr::TAStoreCfgs();
  const auto first = routes->GetTravelRouteCfgById(found.front()->routeId());
  const int64_t now = TimeHelper::GetServerTime();
  return first && std::ranges::any_of(found, [&](const auto& route) {
           const auto row = routes->GetTravelRouteCfgById(route->routeId());
           // A cool-down that ends exactly now is over. With the first found route cooling until
           // 500 and another of the same FID until 400, the answer at 400 is true; a route of
           // another FID would not help.
           return row && row->FID == first->FID && route->nextOpenUpTime() <= now;
         });
}

int64_t Reach::BranchPrice(const std::string& storeId) {
  const auto row = GameDataMgr::TAStoreCfgs()->GetConfig(storeId);
  const auto store = GameDataMgr::_RouteUserData()->GetTAStoreData(storeId);
  // Any status but NotBuild gives 0, so a store already built has no price.
  if (!row || !store || store->status() != ETAStoreStatus::NotBuild) return 0;
  return ConditionHelper::IsMeetConditions(row->TABuildCond) ? row->Price : 0;
}

bool Reach::CanBuild(const std::string& storeId) {
  const auto store = GameDataMgr::_RouteUserData()->GetTAStoreData(storeId);
  // Has to precede the price, which is 0 in this status; no money is needed here.
  if (store && store->status() == ETAStoreStatus::WaiteCheck) return true;
  const int64_t price = BranchPrice(storeId);
  // Without the test for a positive price, the 0 that stands for a held-back store would be
  // covered by an empty bag.
  return price > 0 && Bag::Money()->Count() >= price;
}
