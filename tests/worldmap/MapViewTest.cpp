#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "drive/ScreenProbe.h"
#include "engine/render/Camera.h"
#include "support/GameTest.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/hud/WorldMapButtons.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/SpotServiceUserDataArgs.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/WorldMapScene.h"

namespace {

using MapViewTest = GameTest;

Ref<Slot_ViewWordMap_Map> OpenMapView(Driver& driver) {
  FBtn_Spot::ClickInvoke();
  driver.Step();
  return ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
}

// What the camera sees, in the map's own units.
Rect SeenOnMap(const Ref<Slot_ViewWordMap_Map>& map) {
  const Ref<Node>& area = map->mapAreaConstrainScale();
  const Rect seen = Camera::VisibleRect();
  return {Vector2(area->InverseTransformPoint(Vector3(seen.min, 0))),
          Vector2(area->InverseTransformPoint(Vector3(seen.max, 0)))};
}

// Dragged as far as it goes into each corner, at the closest and the farthest zoom, the screen shows sea to its
// edges and never what lies past the map.
TEST_F(MapViewTest, TheScreenNeverLooksPastTheEdgeOfTheSea) {
  const auto map = OpenMapView(driver);
  ASSERT_TRUE(map);
  const Rect sea{Vector2(-34.01f, -14.01f), Vector2(46.01f, 26.01f)};  // give or take a rounding
  const auto settings = GameDataMgr::GameSettings();
  for (const float scale : {settings->wmMinScale(), settings->wmDefaultScale(), settings->wmMaxScale()}) {
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, -1), Vector2(1, 1)}) {
      map->mapAreaConstrainScale()->SetLocalScale(Vector3(scale));
      map->mapAreaConstrainScale()->SetLocalPosition(Vector3(corner * 100.0f, 0));
      driver.Step();
      const Rect seen = SeenOnMap(map);
      EXPECT_TRUE(sea.Contains(seen.min) && sea.Contains(seen.max))
          << "at " << scale << " toward " << corner.x << " " << corner.y << ": " << seen.min.x << " " << seen.min.y
          << " to " << seen.max.x << " " << seen.max.y;
    }
  }
}

// A land without a store answers a tap; the countries' names give way to the stores' plates close up.
TEST_F(MapViewTest, AFarLandSaysNoRouteReachesItAndNamesGiveWayCloseUp) {
  const auto map = OpenMapView(driver);
  ASSERT_TRUE(map);
  const Ref<Node> korea = map->node()->Find("MapArea/Land/Korea");
  ASSERT_TRUE(korea);
  map->FocusToTargetPoint(korea->Position(), Vector3(1), {}, -1, false, false);
  driver.Step();
  driver.Tap("Korea");
  driver.Until("visible \"Our routes don't reach this land yet\"");

  driver.Expect("visible AreaNames");
  map->FocusTargetTAStoreByTAID("TAStore_1001", {}, -1);
  map->FocusToTargetPoint(map->node()->Position(), Vector3(GameDataMgr::GameSettings()->wmFocusServiceScale()), {}, -1,
                          false, false);
  driver.Step();
  driver.Expect("hidden AreaNames");
}

// A service pin takes taps only while it is drawn: a signed one close up does, and opens its menu; one of level 0
// does not, nor does the signed one once the map is zoomed out below the services' scale and it has sunk away.
TEST_F(MapViewTest, AServicePinTakesTapsOnlyWhileItIsDrawn) {
  // Two services around the first store, over the land that the map keeps in the middle of the screen.
  const auto areas = GameDataMgr::SpawnAreaCfgs();
  const std::string home = areas->GetSecondAreaByTAStoreId("TAStore_1001")->ID;
  std::vector<std::string> around;
  for (const auto& service : GameDataMgr::SpotServiceCfgs()->datas) {
    const auto area = areas->GetServiceProvideSecondArea(service->ID);
    if (area && area->ID == home) around.push_back(service->ID);
  }
  ASSERT_GE(around.size(), 2u);
  const std::string shown = around[0], notSigned = around[1];
  GameDataMgr::_RouteUserData()->GetSpotServiceData(shown)->SetLv(1);
  const auto map = OpenMapView(driver);
  ASSERT_TRUE(map);
  driver.Wait(2);  // the map's own opening focus
  const auto reach = [&](const std::string& id) {
    const Ref<Node> pin = map->FindServiceById(id)->node();
    EXPECT_TRUE(Camera::VisibleRect().Contains(Vector2(pin->Position()))) << id << " is off the screen";
    return ScreenProbe().FindReach(pin).point;
  };
  const auto closeUpOn = [&](const std::string& id) {
    map->FocusService(id, {}, -1, false);
    map->ImmediatelyCheckNeedShowAndShowDetail();
    driver.Wait(1);
  };

  closeUpOn(notSigned);
  EXPECT_FALSE(reach(notSigned)) << "a pin of level 0 shows nothing";
  closeUpOn(shown);
  const auto point = reach(shown);
  ASSERT_TRUE(point);

  const Vector3 far(GameDataMgr::GameSettings()->wmShowServiceScale() * 0.8f);
  map->FocusToTargetPoint(map->FindServiceById(shown)->node()->Position(), far, {}, -1, false, false);
  map->ImmediatelyCheckNeedShowAndShowDetail();
  driver.Wait(1);
  EXPECT_FALSE(reach(shown)) << "a pin sunk away below the services' scale";

  closeUpOn(shown);
  const auto again = reach(shown);
  ASSERT_TRUE(again);
  driver.Tap(fmt::format("at {} {}", again->x, again->y));
  driver.Until("visible Pop_SpotServiceMenue", 3);
}

}  // namespace
