// Lets scripts start with branch stores already standing.

#include "data/GameDataMgr.h"
#include "drive/DriveFailure.h"
#include "drive/script/ScriptCommand.h"
#include "worldmap/model/RouteUserData.h"

namespace {

// build-store STORE: the branch store is built and checked, as if the player had waited for it on the map.
const ScriptCommand kBuildStore("build-store", [](Driver&, Words& words) {
  const std::string id = words.Take("the store");
  const auto world = GameDataMgr::_RouteUserData();
  if (world->CheckTAStoreIsBuild(id)) return;
  if (!world->BuildTAStore(id)) throw DriveFailure(id + " is not a branch store");
  world->OnTAStoreBuildedWaiteCheck({id});
  world->OnTAStoreBuilded({id});
  if (!world->CheckTAStoreIsBuild(id)) throw DriveFailure(id + " would not be built");
});

}  // namespace
