// Set-up for scripts: `sign-routes 12` signs routes, in table order, until that many are signed, as if the world map
// had found, opened up and signed them.

#include <fmt/format.h>

#include "data/GameDataMgr.h"
#include "drive/DriveFailure.h"
#include "drive/script/ScriptCommand.h"
#include "drive/script/Words.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

const ScriptCommand kSignRoutes("sign-routes", [](Driver&, Words& words) {
  const auto wanted = static_cast<int64_t>(words.TakeNumber("the number of signed routes"));
  const auto routes = GameDataMgr::_RouteUserData();
  int64_t signedCount = 0;
  for (const auto& [id, route] : GameDataMgr::TAStoreCfgs()->allTravelRouteCfgD()) {
    if (signedCount >= wanted) break;
    if (!routes->CheckRouteIsSign(id)) routes->OnSignRoute(id);
    ++signedCount;
  }
  if (signedCount < wanted) throw DriveFailure(fmt::format("there are only {} routes to sign", signedCount));
});

}  // namespace
