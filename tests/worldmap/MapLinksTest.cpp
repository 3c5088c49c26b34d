/*
 * Checks that the world map's pins, route offer and tourney button react to changes in the user
 * data behind them. The tests change routes or the tourney schedule directly, let the game run on,
 * and then look at the screen. Most begin by opening the map through OpenMap, some after preparing
 * routes.
 */
#include "core/TimeHelper.h"
#include "support/GameTest.h"
#include "tourguides/model/TGUserData.h"
#include "tourney/hud/FBtn_Tourney.h"
#include "tourney/model/TourneyUserData.h"
#include "ui/reddot/RedDot.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/hud/Window_WordMap.h"
#include "worldmap/hud/WorldMapButtons.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/WorldMapScene.h"
#include "worldmap/screens/Pop_NewSpotGoOpenUp.h"

namespace {

using MapLinksTest = GameTest;

// One step lets the map appear before its slot is looked up. The result can be empty, so a caller
// that uses it should check it first.
Ref<Slot_ViewWordMap_Map> OpenMap(Driver& driver) {
  FBtn_Spot::ClickInvoke();
  driver.Step();
  return ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
}

// A store without a pin, or a pin without a badge, counts as unlit. Only the badge's own active
// flag is read, not whether its parents are shown.
bool PinLit(const Ref<Slot_ViewWordMap_Map>& map, const std::string& storeId) {
  const auto pin = map->FindTAStorePointByTAStoreCfgsItemId(storeId);
  const auto badge = pin ? pin->node()->Find("RedDot/Badge") : nullptr;
  return badge && badge->ActiveSelf();
}

// A store's pin is lit while one of its routes waits to be opened up or signed, and only that store's.
TEST_F(MapLinksTest, AStorePinIsLitWhileOneOfItsRoutesWaitsForSigning) {
  const auto world = GameDataMgr::_RouteUserData();
  const auto map = OpenMap(driver);
  ASSERT_TRUE(map);
  driver.Step();
  EXPECT_FALSE(PinLit(map, "TAStore_1001"));

  // Only this store's pin may react, so a second store is checked as well. Opening the route up
  // then ends the wait and puts the light out.
  world->OnFindRoute("Route_1005");
  driver.Step();
  EXPECT_TRUE(PinLit(map, "TAStore_1001"));
  EXPECT_FALSE(PinLit(map, "TAStore_1002"));

  world->OnOpenUpRoute("Route_1005");
  driver.Step();
  EXPECT_FALSE(PinLit(map, "TAStore_1001"));
}

// Too few guides for the route's rounds: the offer gives way to the hiring dialog. Declining goes back to the map.
TEST_F(MapLinksTest, TheNewSpotOfferTurnsToHiringOrBackToTheMap) {
  GameDataMgr::_RouteUserData()->OnFindRoute("Route_1005");
  const auto rounds = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById("Route_1005")->RouteTGCfgs.size();
  // The hiring dialog depends on this shortage, so the test stops here if the route data or the
  // starting guides no longer give it.
  ASSERT_GT(static_cast<int>(rounds), GameDataMgr::_TGUserData()->GetRecruitTGNum());
  OpenMap(driver);

  Pop_NewSpotGoOpenUp::Open("Route_1005");
  driver.Step();
  driver.Until("visible Pop_NewSpotGoOpenUp/Tip");
  driver.Tap("Pop_NewSpotGoOpenUp/Agree");
  driver.Until("visible Pop_CommonTip");
  driver.Until("hidden Pop_NewSpotGoOpenUp");
  PopMgr::Instance()->CloseAll();
  driver.Step();

  // With the map closed first, seeing it after Cancel proves that declining brought it back.
  WindowMgr::Instance()->Find<Window_WordMap>()->Close();
  Pop_NewSpotGoOpenUp::Open("Route_1005");
  driver.Step();
  driver.Tap("Pop_NewSpotGoOpenUp/Cancel");
  driver.Until("visible Window_WordMap");
  driver.Until("hidden Pop_NewSpotGoOpenUp");
}

// The cup button counts down only while the next round of a run waits for its start.
TEST_F(MapLinksTest, TheCupButtonCountsDownToTheNextRoundOnly) {
  const auto world = GameDataMgr::_RouteUserData();
  int signed_ = 0;
  for (const auto& [id, route] : GameDataMgr::TAStoreCfgs()->allTravelRouteCfgD()) {
    // The count is compared before it rises, so routes 0 to 17 are opened up and the loop stops on
    // the nineteenth.
    if (signed_++ == 18) break;
    world->OnFindRoute(id);
    world->OnOpenUpRoute(id);
  }
  OpenMap(driver);
  driver.Wait(1.5f);
  ASSERT_TRUE(FBtn_Tourney::Instance());
  driver.Until("visible Window_WordMap/FBtn_Tourney");
  driver.Until("hidden FBtn_Tourney/TimerContent");

  const auto tourney = GameDataMgr::_TourneyUserData();
  tourney->ReportTourney("Tourney_1001");
  tourney->SpawnTourneySchedule();
  const auto round = tourney->inRaceData()->GetNextCompeteData();
  // 65 seconds read as 01:05, which leaves several seconds in which the text still contains
  // "01:0".
  round->SetStartTime(TimeHelper::GetServerTime() + 65);
  driver.Until("visible FBtn_Tourney/TimerContent", 2);
  driver.Until("text FBtn_Tourney/TimerContent contains \"01:0\"", 2);

  // A start time of now leaves nothing to wait for, so the countdown has to disappear.
  round->SetStartTime(TimeHelper::GetServerTime());
  driver.Until("hidden FBtn_Tourney/TimerContent", 2);
}

}  // namespace
