// Set-up lines for the open-up game: a route found by exploring, and the offer that follows.

#include "data/GameDataMgr.h"
#include "drive/DriveFailure.h"
#include "drive/script/ScriptCommand.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/screens/Pop_NewSpotGoOpenUp.h"

namespace {

// offer-open-up ROUTE: the route is found, as an explore finds it, and the offer to open it up opens.
const ScriptCommand kOffer("offer-open-up", [](Driver&, Words& words) {
  const std::string id = words.Take("the route");
  const auto world = GameDataMgr::_RouteUserData();
  if (!world->GetRouteData(id)) throw DriveFailure(id + " is not a route");
  if (world->GetRouteStatus(id) < ERouteStatus::Find) world->OnFindRoute(id);
  if (world->GetRouteStatus(id) != ERouteStatus::Find) throw DriveFailure(id + " has no open-up game");
  if (!Pop_NewSpotGoOpenUp::Open(id)) throw DriveFailure("the offer did not open");
});

}  // namespace
