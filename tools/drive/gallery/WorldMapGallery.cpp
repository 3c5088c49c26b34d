// The world map and its popups.

#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "drive/AdvancedGame.h"
#include "drive/gallery/Gallery.h"
#include "hall/model/TALvUserData.h"
#include "progression/model/DailyMissionUserDataArgs.h"
#include "progression/model/ProgressionRedDots.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/WorldMapScene.h"
#include "worldmap/screens/Pop_NewSpotGoOpenUp.h"
#include "worldmap/screens/Pop_TAStoreSpotInfo.h"
#include "worldmap/screens/WorldMapOpenArgs.h"

namespace {

// Waited after the map has been opened or moved, so that the picture isn't taken halfway through
// the movement.
constexpr float kGlideSeconds = 1;

// Entries that change the agency's data do so before calling this, so the map opens on the changed
// state. The returned slot is what they use to move the view or to find a store's pin.
Ref<Slot_ViewWordMap_Map> OpenMap(Driver& driver) {
  OpenWorldMap(driver);
  return ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
}

const GalleryEntry kMap("View_WordMap", [](Driver& driver) { OpenMap(driver); });

// A few hours in, with the bus full at the street's station: the map's right edge shows the bus tour's button.
const GalleryEntry kLate("View_WordMap_Late", [](Driver& driver) {
  AdvanceAgency(driver, 3);
  OpenMap(driver);
  driver.Wait(kGlideSeconds);
});

// The same missions as in the hall, open, with a daily mission done and its prize waiting.
const GalleryEntry kMissions("Window_WordMap_Missions", [](Driver& driver) {
  GameDataMgr::_TALvUserData()->SetLv(2);
  // Needs at least one daily mission, since at(0) throws on an empty list.
  const auto mission = GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>()->GetMissions().at(0);
  // The dot is marked by hand under the mission's ID, so the mission doesn't have to be played
  // through to show its prize waiting.
  ReddotMgr::Instance()->MarkReddot(RedDotTypes::Mission_Task_Complete, true, mission->ID);
  OpenMap(driver);
  driver.Wait(kGlideSeconds);
});

const GalleryEntry kFarOut("View_WordMap_Far", [](Driver& driver) {
  GameDataMgr::_RouteUserData()->BuildTAStore("TAStore_1002");
  const auto map = OpenMap(driver);
  // Aims at the map's own position at the smallest scale the settings allow, which shows as much
  // of the world as a player can see at once.
  map->FocusToTargetPoint(map->node()->Position(), Vector3(GameDataMgr::GameSettings()->wmMinScale()), {}, -1, false,
                          false);
  driver.Wait(kGlideSeconds);
});

// The rest of the world: the Americas from afar, and Europe close enough for the store plates.
void LookAt(Driver& driver, Vector2 onMap, float scale) {
  // onMap is a point in the local space of the scaled map area, and TransformPoint turns it into
  // the position that FocusToTargetPoint takes. The scale is used for all axes: 0.8 for Europe
  // draws things nearly twice as large as 0.45 for the Americas.
  const auto map = OpenMap(driver);
  const Ref<Node>& area = map->mapAreaConstrainScale();
  map->FocusToTargetPoint(area->TransformPoint(Vector3(onMap, 0)), Vector3(scale), {}, -1, false, false);
  driver.Wait(kGlideSeconds);
}

const GalleryEntry kAmericas("View_WordMap_Americas", [](Driver& driver) { LookAt(driver, {-17, 3}, 0.45f); });
const GalleryEntry kEurope("View_WordMap_Europe", [](Driver& driver) { LookAt(driver, {1.4f, 8.6f}, 0.8f); });

// Building has to start before the map opens; the view is then moved to that store so its pin is
// in the picture.
const GalleryEntry kBuilding("Window_WordMap_Building", [](Driver& driver) {
  GameDataMgr::_RouteUserData()->BuildTAStore("TAStore_1002");
  OpenMap(driver)->FocusTargetTAStoreByTAID("TAStore_1002", {}, -1);
  driver.Wait(kGlideSeconds);
});

// Calls the pin's own handler instead of tapping the screen, so it doesn't matter where the pin
// lies or what covers it.
const GalleryEntry kMenu("Pop_SpotMenue", [](Driver& driver) {
  OpenMap(driver)->FindTAStorePointByTAStoreCfgsItemId("TAStore_1002")->OnSelectUp();
  driver.Wait(kGlideSeconds);
});

// The same pin as in the entry before, but with building begun, so the menu shows the store under
// way.
const GalleryEntry kMenuBuilding("Pop_SpotMenue_Building", [](Driver& driver) {
  GameDataMgr::_RouteUserData()->BuildTAStore("TAStore_1002");
  OpenMap(driver)->FindTAStorePointByTAStoreCfgsItemId("TAStore_1002")->OnSelectUp();
  driver.Wait(kGlideSeconds);
});

// The third store has two conditions, the most a store has.
const GalleryEntry kMenuConditions("Pop_SpotMenue_Conditions", [](Driver& driver) {
  const auto world = GameDataMgr::_RouteUserData();
  // Takes the store through its stages in order: begun, finished and waiting to be looked at, then
  // built. Stopping after the first call would leave it under construction, as in the entry above.
  world->BuildTAStore("TAStore_1002");
  world->OnTAStoreBuildedWaiteCheck({"TAStore_1002"});
  world->OnTAStoreBuilded({"TAStore_1002"});
  OpenMap(driver)->FindTAStorePointByTAStoreCfgsItemId("TAStore_1003")->OnSelectUp();
  driver.Wait(kGlideSeconds);
});

// No build call is needed here, as this store already stands in the gallery's agency.
const GalleryEntry kMenuBuilt("Pop_SpotMenue_Built", [](Driver& driver) {
  OpenMap(driver)->FindTAStorePointByTAStoreCfgsItemId("TAStore_1001")->OnSelectUp();
  driver.Wait(kGlideSeconds);
});

const GalleryEntry kSpots("Pop_TAStoreSpotInfo", [](Driver& driver) {
  // Two routes are found first, so that the store's list has more to show than the routes the
  // agency began with.
  GameDataMgr::_RouteUserData()->OnFindRoute("Route_1002");
  GameDataMgr::_RouteUserData()->OnFindRoute("Route_1003");
  OpenMap(driver);
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig("TAStore_1001");
  // The popup takes both the store's config and the area looked up by that store's ID, so the two
  // must belong together.
  PopMgr::Instance()->Open<Pop_TAStoreSpotInfo>(
      Pop_TAStoreInfoOpenArgs{store, GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(store->ID)});
});

const GalleryEntry kSign("Pop_SpotSign", [](Driver& driver) {
  GameDataMgr::_RouteUserData()->OnFindRoute("Route_1003");
  OpenMap(driver);
  PopMgr::Instance()->Open<Pop_SpotSign>(Common_StringArgs{"Route_1003"});
});

// Unlike the sign above, this opens on a route the entry doesn't have to find first.
const GalleryEntry kDetail("Pop_SpotDetail", [](Driver& driver) {
  OpenMap(driver);
  PopMgr::Instance()->Open<Pop_SpotDetail>(Common_StringArgs{"Route_1001"});
});

// A found route waiting to be opened up lights its store's pin.
const GalleryEntry kPinDot("View_WordMap_RedDot", [](Driver& driver) {
  GameDataMgr::_RouteUserData()->OnFindRoute("Route_1003");
  // Moves the view to the store the route belongs to; otherwise the lit pin might lie outside the
  // picture.
  OpenMap(driver)->FocusTargetTAStoreByTAID("TAStore_1001", {}, -1);
  driver.Wait(kGlideSeconds);
});

const GalleryEntry kNewSpot("Pop_NewSpotGoOpenUp", [](Driver& driver) {
  GameDataMgr::_RouteUserData()->OnFindRoute("Route_1005");
  OpenMap(driver);
  Pop_NewSpotGoOpenUp::Open("Route_1005");
});

}  // namespace
