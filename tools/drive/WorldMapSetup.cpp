// Lets scripts set up the world map the way the game itself would get there.

#include "data/GameDataMgr.h"
#include "drive/DriveFailure.h"
#include "drive/script/ScriptCommand.h"
#include "worldmap/model/RouteUserData.h"

namespace {

// sign-route ROUTE: finds the route and signs it, as if its open-up game had been won. The game hears of it.
const ScriptCommand kSignRoute("sign-route", [](Driver&, Words& words) {
  const std::string id = words.Take("the route");
  const auto world = GameDataMgr::_RouteUserData();
  if (!world->GetRouteData(id)) throw DriveFailure(id + " is not a route");
  if (world->GetRouteStatus(id) < ERouteStatus::Find) world->OnFindRoute(id);
  if (world->GetRouteStatus(id) < ERouteStatus::OpenUp) world->OnOpenUpRoute(id);
  if (!world->CheckRouteIsSign(id)) throw DriveFailure(id + " would not be signed");
});

}  // namespace
