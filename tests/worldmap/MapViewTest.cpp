#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "engine/render/Camera.h"
#include "support/GameTest.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/hud/WorldMapButtons.h"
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

}  // namespace
