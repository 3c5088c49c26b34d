/*
 * Plays the route-drawing popup on real game data, from the first stroke to the trip that sets
 * off. Strokes go straight to OnSelectGrid, while buttons are tapped through the driver. The first
 * fixture plays the map that the popup comes up with for the store; the second saves a map by hand
 * before opening, and the popup then plays that one. Results are read from the popup itself and
 * from the user data it writes to, chiefly the store's saved map and the current trip.
 */
#include "minigames/bustour/screens/Pop_OneLineGame.h"

#include "core/JsonUtil.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemUserData.h"
#include "drive/BagSetUp.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/model/BusTourTuning.h"
#include "minigames/bustour/model/DailyBusTourGroupUserDataArgs.h"
#include "minigames/bustour/puzzle/OneLineGameGridCell.h"
#include "support/GameTest.h"
#include "tourguides/model/TGCfgs.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

using Type = EOneLineGameCellType;

// The route puzzle of the first store, with a map of its own making.
class OneLineGamePopTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    store = GameDataMgr::TAStoreCfgs()->GetConfig("TAStore_1001");
    // With all routes of the store signed, whichever spots the map holds can be visited, so the
    // full solution is free to depart.
    for (const auto& route : store->TravelRouteCfgs) GameDataMgr::_RouteUserData()->OnSignRoute(route->ID);
    puzzle = Pop_OneLineGame::Open({store, GameDataMgr::TGCfgs()->GetListCopy().front()});
    driver.Step();
  }

  // Solution cells are data records, while OnSelectGrid wants the grid object on the board; the
  // two are matched by position.
  Shared<OneLineGameGrid> At(const Shared<OneLineCellData>& cell) const {
    return puzzle->gridCtrl()->Find({cell->m_X, cell->m_Y});
  }
  const BusTourGroupOneLineDataArgs::Cells& Solution() const { return puzzle->oneLineData()->presetPathL(); }

  // Draws the first cells of the solution, without letting go.
  void Draw(size_t count) {
    // Only the first cell is passed as a press, the others as a drag. Draw therefore begins a new
    // stroke at the stop whenever it is called.
    for (size_t i = 0; i < count; ++i) puzzle->OnSelectGrid(At(Solution().at(i)), i == 0);
  }

  // CheckCanGo reports through the message it fills, so an empty text stands for a route that may
  // depart.
  std::string Why() const {
    std::string msg;
    puzzle->CheckCanGo(msg);
    return msg;
  }

  // This is the object the popup reads too, so a number changed after opening already counts in
  // the next GetRealityPower.
  static BusTourTuning& Settings() { return const_cast<BusTourTuning&>(*Tuning<BusTourTuning>()); }

  Shared<const TAStoreCfgsItem> store;
  Ref<Pop_OneLineGame> puzzle;
};

TEST_F(OneLineGamePopTest, TheSolutionDepartsAtFullPower) {
  // Maps of one or two cells have no stations, and the checks below need a spot on the way.
  ASSERT_GE(Solution().size(), 3u);
  EXPECT_EQ(Why(), "The route must visit a signed spot.");
  Draw(Solution().size());
  EXPECT_EQ(Why(), "");
  // The whole solution has exactly the target number of steps, so nothing is taken off the base
  // power.
  EXPECT_EQ(puzzle->GetRealityPower(), Settings().BusTGroupBasePower);

  Pop_OneLineGame::Stations invalid, valid;
  puzzle->GetStationData(invalid, valid);
  EXPECT_EQ(valid.front()->stationType(), EInBusTourGroupStationType::Start);
  EXPECT_EQ(valid.back()->stationType(), EInBusTourGroupStationType::End);
}

// Going back over the route cuts it there; a stroke must start at the bus stop.
TEST_F(OneLineGamePopTest, StrokesStartAtTheStopAndCutBack) {
  Draw(Solution().size());
  // Dragging onto a cell that is already on the route drops all that follows it: cells 0 and 1
  // stay. The next cell then extends the route to three again.
  puzzle->OnSelectGrid(At(Solution().at(1)), false);
  EXPECT_EQ(puzzle->connectGridL().size(), 2u);
  puzzle->OnSelectGrid(At(Solution().at(2)), false);
  EXPECT_EQ(puzzle->connectGridL().size(), 3u);

  puzzle->OnSelectGrid(At(Solution().at(1)), true);
  EXPECT_EQ(puzzle->connectGridL().size(), 3u) << "a press off the stop leaves the route alone";
}

// Each step off the target costs a point of power, up to a cap, and never below nothing.
TEST_F(OneLineGamePopTest, PowerFallsWithTheDistanceFromTheTarget) {
  // gridNum counts cells, and a route has one step fewer than cells: nine cells make a target of
  // eight.
  const int64_t target = puzzle->oneLineData()->gridNum() - 1;
  Settings().BusTGroupBasePower = 30;
  // The cap on the loss is the target less this minimum, here target - (target - 2) = 2, whatever
  // the length of the map.
  Settings().BusTGroupMinPower = target - 2;
  // One cell short of the solution is one step off the target: 30 - 1 = 29.
  Draw(Solution().size() - 1);
  EXPECT_EQ(puzzle->GetRealityPower(), 29);
  // A new press on the stop cuts the route to a single cell with no steps. The distance is now the
  // whole target, but only the cap of 2 is taken off: 30 - 2 = 28.
  Draw(1);
  EXPECT_EQ(puzzle->GetRealityPower(), 28) << "capped at target less the minimum";
  // 1 - 2 would be -1, which is held at 0.
  Settings().BusTGroupBasePower = 1;
  EXPECT_EQ(puzzle->GetRealityPower(), 0);
}

TEST_F(OneLineGamePopTest, NewMapsAreFreeUpToTheDaysCountThenCostDiamonds) {
  const auto today = GameDataMgr::_DailyUserData()->Get<DailyBusTourGroupUserDataArgs>();
  Settings().BusTGroupOneLineFreeChangeMap = 1;
  Settings().BusTGroupOneLineChangeMapPrice = 5;
  // Seven diamonds pay for one change at 5 and leave 2, too few for another.
  BagSetUp::SetAmount(GoodsID::ID_Diamond, 7);
  // Looks the record up anew at each call, so that a replaced record would show as a different
  // pointer.
  const auto saved = [&] {
    return GameDataMgr::_BusTourGroupUserData()->GetBusTourGroupTAStoreData(store->ID)->busTourGroupOneLineData();
  };
  const auto first = saved();

  driver.Tap("Pop_OneLineGame.m_UIBtn_ChangeMap");
  // The free change is used up first and leaves the diamonds alone; only the next tap pays.
  EXPECT_EQ(today->freeChangeMapCount(), 1);
  EXPECT_EQ(GameDataMgr::_InBagItemUserData()->GetAmountById(GoodsID::ID_Diamond), 7);
  driver.Tap("Pop_OneLineGame.m_UIBtn_ChangeMap");
  EXPECT_EQ(GameDataMgr::_InBagItemUserData()->GetAmountById(GoodsID::ID_Diamond), 2);
  // The record is changed in place, so comparing pointers would not notice a new map. Its text
  // does.
  const std::string paid = JsonUtil::ToJson(*saved());
  driver.Tap("Pop_OneLineGame.m_UIBtn_ChangeMap");
  EXPECT_EQ(GameDataMgr::_InBagItemUserData()->GetAmountById(GoodsID::ID_Diamond), 2);
  EXPECT_EQ(JsonUtil::ToJson(*saved()), paid) << "too few diamonds change nothing";
  EXPECT_EQ(saved(), first) << "the store keeps one record, changed in place";
}

// A map of four cells in a row: the stop, a signed spot, a spot not yet signed, the flag.
class OneLineSkippedStationsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const auto store = GameDataMgr::TAStoreCfgs()->GetConfig("TAStore_1001");
    signedRoute = store->TravelRouteCfgs.at(0)->ID;
    unsignedRoute = store->TravelRouteCfgs.at(1)->ID;
    BusTourGroupOneLineDataArgs::Cells cells;
    for (int x = 0; x < 4; ++x) {
      // x is the outer loop, so the cell (x, y) lies at x * 4 + y, and at(2) below is number 8,
      // the cell (2, 0).
      for (int y = 0; y < 4; ++y) cells.push_back(MakeShared<OneLineCellData>(x, y, Type::Normal));
    }
    const auto at = [&](int x) { return cells.at(static_cast<size_t>(x) * 4); };
    at(0)->m_CellType = Type::Start;
    at(1)->m_CellType = at(2)->m_CellType = Type::Spot;
    at(1)->SetRouteID(signedRoute);
    at(2)->SetRouteID(unsignedRoute);
    at(3)->m_CellType = Type::End;
    // Must come before Open, as the popup takes up the map saved for the store. The solution holds
    // the same records as the cell list, not copies.
    GameDataMgr::_BusTourGroupUserData()->SetBusTourGroupOneLineData(
        store->ID, MakeShared<BusTourGroupOneLineDataArgs>(
                       4, cells, BusTourGroupOneLineDataArgs::Cells{at(0), at(1), at(2), at(3)}));
    puzzle = Pop_OneLineGame::Open({store, GameDataMgr::TGCfgs()->GetListCopy().front()});
    driver.Step();
    for (int x = 0; x < 4; ++x) puzzle->OnSelectGrid(puzzle->gridCtrl()->Find({x, 0}), x == 0);
  }

  std::string signedRoute, unsignedRoute;
  Ref<Pop_OneLineGame> puzzle;
};

TEST_F(OneLineSkippedStationsTest, TheTipListsTheSkippedSpotAndTheTripLeavesItOut) {
  // The test rests on this starting state: the store's first route is signed from the outset and
  // its second is not.
  ASSERT_TRUE(GameDataMgr::_RouteUserData()->CheckRouteIsSign(signedRoute));
  ASSERT_FALSE(GameDataMgr::_RouteUserData()->CheckRouteIsSign(unsignedRoute));
  driver.Tap("Pop_OneLineGame.m_UIBtn_Go");
  driver.Until("visible Pop_NotGoStationTip");
  // The route passes two spots, and just the unsigned one is listed.
  driver.Expect("count Sol_OneLineNotGoStation == 1");
  driver.Tap("Pop_NotGoStationTip.m_Tog_NotShow");
  EXPECT_FALSE(GameDataMgr::_BusTourGroupUserData()->isShowNotGoTip()) << "stored at once";

  driver.Tap("Pop_NotGoStationTip.m_UIBtn_Agree");
  driver.Tap("Pop_OneLineGame.m_UIBtn_Go");  // once it has begun, the departure takes no more taps
  driver.Until("hidden Pop_OneLineGame");
  const auto trip = GameDataMgr::_BusTourGroupUserData()->curInBusTourGroupData();
  ASSERT_TRUE(trip);
  std::vector<std::string> spots;
  // The trip also holds stations of other kinds, such as its start and end, so only the spots are
  // compared.
  for (const auto& station : trip->inBusTourGroupStationDataL()) {
    if (station->stationType() == EInBusTourGroupStationType::Spot) spots.push_back(station->routeID());
  }
  EXPECT_EQ(spots, std::vector{signedRoute});
  EXPECT_FALSE(
      GameDataMgr::_BusTourGroupUserData()->GetBusTourGroupTAStoreData("TAStore_1001")->busTourGroupOneLineData())
      << "the store's map goes with the trip";
}
