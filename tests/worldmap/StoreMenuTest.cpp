#include "worldmap/screens/Pop_SpotMenue.h"

#include "support/EventLog.h"
#include "support/GameTest.h"
#include "ui/screens/PopMgr.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/hud/WorldMapButtons.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapEvents.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/WorldMapScene.h"

namespace {

using StoreMenuTest = GameTest;

Ref<Slot_ViewWordMap_Map> ShowMap(Driver& driver) {
  FBtn_Spot::ClickInvoke();
  driver.Step();
  return ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
}

float Distance(const Ref<Node>& a, const Ref<Node>& b) {
  return glm::distance(Vector2(a->Position()), Vector2(b->Position()));
}

// The menu stands in for the pin: the pin hides and the menu shows the store's building and name where the pin stands,
// also when the map moves under it. Opened again over another store, the first pin comes back; closing brings back
// the second and the zoom from before the first tap.
TEST_F(StoreMenuTest, TheMenuShowsTheStoreInPlaceOfItsPinUntilItCloses) {
  GameDataMgr::_RouteUserData()->BuildTAStore("TAStore_1002");
  const auto map = ShowMap(driver);
  ASSERT_TRUE(map);
  const Ref<TAStorePoint> first = map->FindTAStorePointByTAStoreCfgsItemId("TAStore_1001");
  const Ref<TAStorePoint> second = map->FindTAStorePointByTAStoreCfgsItemId("TAStore_1002");
  const Ref<Node> area = map->mapAreaConstrainScale();
  const Vector3 scale = area->LocalScale();

  second->OnSelectUp();
  driver.Until("visible Pop_SpotMenue");
  const Ref<Node> menu = PopMgr::Instance()->Find<Pop_SpotMenue>()->node();
  EXPECT_FALSE(second->node()->ActiveSelf());
  EXPECT_TRUE(first->node()->ActiveSelf());
  EXPECT_NE(area->LocalScale(), scale);
  const Ref<Node> copy = menu->Find("Pin/Building/" + second->curBuildObj()->Name());
  ASSERT_TRUE(copy);
  EXPECT_LT(Distance(copy, second->curBuildObj()), 0.01f);
  driver.Expect("text Pop_SpotMenue/Info contains \"Japan Office 2\"");

  area->SetPosition(Vector2(area->Position()) + Vector2(0.8f, -0.5f));
  driver.Step();
  EXPECT_LT(Distance(menu->Find("Pin"), second->node()), 0.01f);
  EXPECT_LT(Distance(menu->Find("Info"), second->node()), 0.01f);
  EXPECT_LT(Distance(copy, second->curBuildObj()), 0.01f);

  driver.Tap("Pop_SpotMenue.m_UIBtn_Last");
  driver.Until("text Pop_SpotMenue/Info contains \"China Office 1\"");
  EXPECT_TRUE(second->node()->ActiveSelf());
  EXPECT_FALSE(first->node()->ActiveSelf());
  const Ref<Node> next = PopMgr::Instance()->Find<Pop_SpotMenue>()->node();
  EXPECT_FALSE(next->Find("Pin/Building/" + second->curBuildObj()->Name()));
  EXPECT_TRUE(next->Find("Pin/Building/" + first->curBuildObj()->Name()));

  driver.Tap("Pop_SpotMenue.m_UIBtn_Close");
  driver.Until("hidden Pop_SpotMenue");
  driver.Wait(1);
  EXPECT_TRUE(first->node()->ActiveSelf());
  EXPECT_TRUE(second->node()->ActiveSelf());
  EXPECT_LT(glm::distance(area->LocalScale(), scale), 0.001f);
}

// Closing zooms back to the scale kept before the tap, whoever set it last.
TEST_F(StoreMenuTest, ClosingTheMenuZoomsBackToTheKeptScale) {
  const auto map = ShowMap(driver);
  ASSERT_TRUE(map);
  map->FindTAStorePointByTAStoreCfgsItemId("TAStore_1001")->OnSelectUp();
  driver.Until("visible Pop_SpotMenue");
  const Vector3 kept = map->mapAreaConstrainScale()->LocalScale() * 0.9f;
  map->SetPreFocusScale(kept);
  EXPECT_EQ(map->preFocusScale(), kept);
  driver.Tap("Pop_SpotMenue.m_UIBtn_Close");
  driver.Until("hidden Pop_SpotMenue");
  driver.Wait(1);
  EXPECT_LT(glm::distance(map->mapAreaConstrainScale()->LocalScale(), kept), 0.001f);
}

// Each check announces the store as changed, which goals count; redrawing the menu of a finished store checks it once.
TEST_F(StoreMenuTest, AFinishedStoreIsCheckedOnceHoweverOftenItsMenuIsRedrawn) {
  const auto world = GameDataMgr::_RouteUserData();
  world->BuildTAStore("TAStore_1002");
  world->OnTAStoreBuildedWaiteCheck({"TAStore_1002"});
  const auto map = ShowMap(driver);
  ASSERT_TRUE(map);
  map->FindTAStorePointByTAStoreCfgsItemId("TAStore_1002")->OnSelectUp();
  driver.Until("visible Pop_SpotMenue");

  const EventLog log(MEventType::OnTAStoreStatusChanged_Args);
  const auto menu = PopMgr::Instance()->Find<Pop_SpotMenue>();
  for (int redraw = 0; redraw < 3; ++redraw) menu->RefreshUI();
  driver.Wait(3);
  EXPECT_EQ(world->GetTAStoreData("TAStore_1002")->status(), ETAStoreStatus::AreadyBuilded);
  EXPECT_EQ(std::ranges::count(log.texts, "TAStore_1002"), 1);
  menu->RefreshUI();
  driver.Wait(3);
  EXPECT_EQ(std::ranges::count(log.texts, "TAStore_1002"), 1);
}

}  // namespace
