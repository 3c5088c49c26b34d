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

// Each check announces the store as changed, which goals count; redrawing the menu of a finished store checks it once.
TEST_F(StoreMenuTest, AFinishedStoreIsCheckedOnceHoweverOftenItsMenuIsRedrawn) {
  const auto world = GameDataMgr::_RouteUserData();
  world->BuildTAStore("TAStore_1002");
  world->OnTAStoreBuildedWaiteCheck({"TAStore_1002"});
  FBtn_Spot::ClickInvoke();
  driver.Step();
  const auto map = ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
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
