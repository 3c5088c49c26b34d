// The developer's partner and route lists.

#include "data/GameDataMgr.h"
#include "devtools/screens/Pop_DevWorldMap.h"
#include "drive/gallery/Gallery.h"
#include "worldmap/model/RouteUserData.h"

namespace {

// Each entry first changes one record in the route data, a service's level or a found route, so
// the change is in place when its list opens.
const GalleryEntry kServices("Pop_DevAddSpotService", [](Driver&) {
  GameDataMgr::_RouteUserData()->GetSpotServiceData("SpotService_Live_101")->SetLv(1);
  Pop_DevAddSpotService::Open();
});
const GalleryEntry kRoutes("Pop_DevAddTravelRoute", [](Driver&) {
  GameDataMgr::_RouteUserData()->OnFindRoute("Route_1003");
  Pop_DevAddTravelRoute::Open();
});

}  // namespace
