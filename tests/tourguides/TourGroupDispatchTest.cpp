/*
 * Tests the price of hurrying a tour, the souvenir bonus, and the observer that ends tours. The
 * first two are plain calculations that need no game. The observer tests add one-row tables to the
 * small world, send TG1 off with a group and move the clock.
 */
#include "data/observers/GameObserverMgr.h"
#include "support/SmallWorldTest.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGroupUserDataArgs.h"
#include "tourguides/observers/TGObserver.h"
#include "tourguides/screens/Pop_ADSpeedTGTime.h"

namespace {

TEST(TGSpeedUpPriceTest, IsTheRateTimesTheSecondsLeftRoundedDown) {
  struct Case {
    const char* rate;
    int64_t secondsLeft;
    int64_t price;
  };
  // 0.05 × 19 = 0.95 gives 0 and 1.5 × 3 = 4.5 gives 4. The products 54 and 27 are whole and must
  // not slip to 53 or 26 through binary fractions. An empty or unreadable rate costs nothing.
  for (const Case& each : {Case{"0.05", 100, 5}, Case{"0.05", 19, 0}, Case{"0.02", 2700, 54}, Case{"0.03", 900, 27},
                           Case{"1.5", 3, 4}, Case{"", 500, 0}, Case{"lots", 500, 0}, Case{"0.05", 0, 0}}) {
    EXPECT_EQ(Pop_ADSpeedTGTime::Price(each.rate, each.secondsLeft), each.price)
        << each.rate << " " << each.secondsLeft;
  }
}

TEST(TGroupSouvenirBonusTest, IsThePercentageRoundedUpAndStopsAtTheLargestNumber) {
  // 10 percent of 3 is 0.3, which rounds up to 1. In the last case the product is 10^28, and even
  // a hundredth of it is beyond int64_t, so the result stops at INT64_MAX.
  const std::tuple<int64_t, int64_t, int64_t> cases[] = {
      {150, 10, 15}, {3, 10, 1}, {7, 0, 0}, {10'000'000'000'000, 1'000'000'000'000'000, INT64_MAX}};
  for (const auto& [count, percent, bonus] : cases) {
    EXPECT_EQ(TGroupUserDataArgs::SouvenirBonus(count, percent), bonus) << count << " at " << percent;
  }
}

class TGObserverTest : public SmallWorldTest {
 protected:
  void SetUpTables() override {
    SmallWorldTest::SetUpTables();
    // Each table has a single row, so the weighted draw has one outcome: the Hikers, bound for
    // area A, on a tour of 100 seconds.
    ReplaceTable("TravelAgencyLvCfgs", R"([{"ID": "1", "Lv": 1, "TGroupRW": [{"TGroupRID": "Small", "Weight": 1}]}])");
    ReplaceTable("TGroupCfgs", R"([{"ID": "Hikers", "SecondAreaID": "A", "TGroupRID": "Small"}])");
    ReplaceTable("TGroupRCfgs", R"([{"ID": "Small", "TGroupDur": 100}])");
  }
  void SetUp() override {
    SmallWorldTest::SetUp();
    // Clears before Init so that the observers start anew on the world just set up. TearDown
    // clears them again.
    GameObserverMgr::Instance()->Clear();
    GameObserverMgr::Instance()->Init();
  }
  void TearDown() override { GameObserverMgr::Instance()->Clear(); }

  // Generates a group for store S1, picks it up while it waits and sends it off with TG1, the
  // guide a new game has recruited.
  static Shared<TGroupUserDataArgs> SetOff() {
    const auto groups = GameDataMgr::_TGroupDispatchUserData();
    groups->GenTGroupMission("S1");
    const auto mission = groups->GetDataByTAStoreID("S1", ETGroupStatus::Waiting);
    mission->DispatchTG("TG1");
    return mission;
  }
};

TEST_F(TGObserverTest, FinishesATourOnTheSecondItEndsAndACutShortOneAtOnce) {
  auto mission = SetOff();
  // At 99 of 100 seconds the group is still away, and two more carry the clock just past the end.
  PassTime(99);
  EXPECT_EQ(mission->status(), ETGroupStatus::OnTour);
  PassTime(2);
  EXPECT_EQ(mission->status(), ETGroupStatus::Finished);

  // The finished group is removed before S1 and TG1 are used for another.
  GameDataMgr::_TGroupDispatchUserData()->RemoveTargetTGroupData(mission);
  mission = SetOff();
  // Moves the end to the present and calls the check directly, so the tour finishes without the
  // clock moving.
  mission->SetEndTime(Now());
  GameObserverMgr::Instance()->Get<TGObserver>()->CheckHaveTGroupEnd();
  EXPECT_EQ(mission->status(), ETGroupStatus::Finished);
}

}  // namespace
