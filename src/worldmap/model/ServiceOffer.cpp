/*
 * Picks the services among which the player chooses, leaving out those already at their top level.
 * A saved offer is filtered again on each call and reused while anything of it is left. Otherwise
 * a pool is gathered in table order, a random part of it is drawn, and the drawn ids are stored in
 * the world record. The tutorial's list passes the same filter but uses neither pool nor storage.
 */
#include "worldmap/model/ServiceOffer.h"

#include "core/RandomPicks.h"
#include "data/GameDataMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

using Services = std::vector<Shared<SpotServiceCfgsItem>>;

Services RowsThatCanRise(const std::vector<std::string>& ids) {
  Services rows;
  for (const auto& id : ids) {
    const auto row = GameDataMgr::SpotServiceCfgs()->GetConfig(id);
    if (ServiceOffer::CanRise(row)) rows.push_back(row);
  }
  return rows;
}

}  // namespace

// A missing row counts as unable to rise, so RowsThatCanRise drops unknown ids and its callers get
// no null entries.
bool ServiceOffer::CanRise(const Shared<SpotServiceCfgsItem>& service) {
  return service && GameDataMgr::_RouteUserData()->GetSpotServiceLv(service->ID) < service->maxLv;
}

Services ServiceOffer::BuildPool(size_t poolSize) {
  const auto world = GameDataMgr::_RouteUserData();
  Services built, unbuilt;
  for (const auto& store : GameDataMgr::TAStoreCfgs()->datas) {
    if (built.size() >= poolSize) break;
    const bool isBuilt = world->CheckTAStoreIsBuild(store->ID);
    const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(store->ID);
    if (!area) continue;
    for (const auto& service : RowsThatCanRise(area->ServiceIds)) {
      if (isBuilt) {
        built.push_back(service);
        if (built.size() >= poolSize) break;
      } else if (unbuilt.size() < poolSize) {
        unbuilt.push_back(service);
      }
    }
  }
  // With poolSize 5, 3 built and 5 unbuilt services, fill is min(5, 2) = 2. The subtraction cannot
  // wrap, because the loop stops adding to built at poolSize.
  const size_t fill = std::min(unbuilt.size(), poolSize - built.size());
  built.insert(built.end(), unbuilt.begin(), unbuilt.begin() + static_cast<std::ptrdiff_t>(fill));
  return built;
}

Services ServiceOffer::TutorialOffer() {
  return RowsThatCanRise({std::begin(kTutorialServices), std::end(kTutorialServices)});
}

Services ServiceOffer::SavedOrNewOffer(size_t poolSize, size_t chooseSize) {
  const auto world = GameDataMgr::_RouteUserData();
  // A saved offer whose services have all reached their top is drawn anew, or the player would face an empty choice.
  Services offer = RowsThatCanRise(world->waiteSelectSignServiceIDL());
  // The offer is not topped up: three saved services, one of them now at its top, come back as
  // two.
  if (!offer.empty()) return offer;
  const Services pool = BuildPool(poolSize);
  // The draw is capped at the pool's size, so a small pool gives a shorter offer.
  offer = _GetRandElement(pool, static_cast<int>(std::min(pool.size(), chooseSize)));
  std::vector<std::string> ids;
  for (const auto& service : offer) ids.push_back(service->ID);
  world->SetWaiteSelectSignServiceId(std::move(ids));
  return offer;
}
