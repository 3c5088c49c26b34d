/*
 * Checks the saved state behind the hall without a scene: online orders, litter, speed and the
 * daily double income. Tables and tunings are replaced by small ones and time moves only through
 * Host::SkipTime, so that expected amounts can be worked out exactly. Values are set on the
 * effects data and read back through the hall data, while EventLog records what was broadcast on
 * the way.
 */
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/Bag.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallTuning.h"
#include "hall/model/TravelHallDailyUserDataArgs.h"
#include "hall/model/ViewHallUserData.h"
#include "progression/model/ActionCondDataHelper.h"
#include "support/EventLog.h"
#include "support/GameDataTest.h"
#include "tutorials/model/GuideUserData.h"

namespace {

class HallStateTest : public GameDataTest {
 protected:
  void SetUpTables() override {
    ReplaceTable("ViewEquipCfgs", "[]");
    ReplaceTable("SystemUnlockCfgs", "[]");
    // The limit of 1500 is what makes a doubled claim of 1000 too large for the bag.
    ReplaceTable("InBagItemCfgs", R"([{"ID": "goods_money", "TotalCount": 1500}])");
  }

  static Shared<ViewHallUserData> Hall() { return GameDataMgr::_ViewHallUserData(); }
  static Shared<AffectUserData> Effects() { return GameDataMgr::_AffectUserData(); }

  // At sixty a minute, each skipped second is worth one order. The closing check confirms that
  // counting begins at zero, which the later amounts rely on.
  static void StartOrdersAtOnePerSecond() {
    Effects()->SetOnlineOrderLimit(1000);
    Effects()->SetPerMinOnlineOrder(60);
    EXPECT_EQ(Hall()->CalculateNowOnlineOrderAmount(), 0);
  }
};

TEST_F(HallStateTest, OnlineOrdersGrowToTheLimitAndAreTakenWhole) {
  EventLog events(MEventType::OnClaimOnlineOrderArgs);
  StartOrdersAtOnePerSecond();
  bool isFull = true;
  Host::SkipTime(600);
  EXPECT_EQ(Hall()->CalculateNowOnlineOrderAmount(isFull), 600);
  EXPECT_FALSE(isFull);
  Host::SkipTime(600);
  EXPECT_EQ(Hall()->CalculateNowOnlineOrderAmount(isFull), 1000);
  EXPECT_TRUE(isFull);

  int64_t taken = 0;
  // The refused claim must leave the orders alone, since the next call still takes all 1000. Only
  // that successful claim reaches the bag, the running total and the event.
  EXPECT_FALSE(Hall()->GetNowOnlineOrder(taken, true)) << "twice as much does not fit the bag";
  EXPECT_TRUE(Hall()->GetNowOnlineOrder(taken, false));
  EXPECT_EQ(taken, 1000);
  EXPECT_EQ(Bag::Money()->Count(), 1000);
  EXPECT_EQ(ActionCondDataHelper::totalTakeNetMoney.Get(), 1000);
  EXPECT_THAT(events.texts, testing::ElementsAre("1000"));
  EXPECT_EQ(Hall()->CalculateNowOnlineOrderAmount(), 0);
}

TEST_F(HallStateTest, ANewRatePutsOrdersAsideOnceTheFirstTutorialIsOver) {
  StartOrdersAtOnePerSecond();
  EXPECT_EQ(Hall()->storeOnlineOrderTimeStamps(), 0);

  GameDataMgr::_GuideUserData()->model()->SetGuideComplete("Guide01");
  Host::SkipTime(300);
  Effects()->SetPerMinOnlineOrder(120);
  // The 600 put aside are 300 s at the new two a second. Another 60 s add 120 on top, which gives
  // 720.
  EXPECT_EQ(Hall()->storeOnlineOrder(), 600);
  Host::SkipTime(60);
  EXPECT_EQ(Hall()->CalculateNowOnlineOrderAmount(), 720);
}

TEST_F(HallStateTest, AClockSetBackPaysNothing) {
  StartOrdersAtOnePerSecond();
  Host::SkipTime(-500);
  int64_t taken = -1;
  // The claim itself succeeds after the clock has gone back 500 s, but nothing negative or
  // positive may reach the bag.
  EXPECT_TRUE(Hall()->GetNowOnlineOrder(taken, false));
  EXPECT_EQ(Bag::Money()->Count(), 0);
}

TEST_F(HallStateTest, GarbageStopsAtItsLimitAndShopsSpeedUp) {
  EventLog events(MEventType::OnGarbageAddArgs);
  Tune(R"({"GarbageLimit": 5})");
  // The event carries what was really added: 2, then 3 of the 5 because the limit is 5, then no
  // event at all for the last piece. Cleaning 9 of the 5 stops at zero.
  for (const int pieces : {2, 5, 1}) Hall()->AddGarbage(pieces);
  EXPECT_THAT(events.texts, testing::ElementsAre("2", "3"));
  Hall()->CleanGarbage(9);
  EXPECT_EQ(Hall()->garbageNum(), 0);

  Effects()->SetConsumFoodTime(8);
  Effects()->SetSubConsumFoodDurPCT(25);
  // 25 percent off 8 leaves 6.
  EXPECT_EQ(Hall()->GetConsumFoodDur(), 6);
  EXPECT_EQ(Hall()->curSpeedPower(), Tuning<HallTuning>()->HallSpeedMax);
}

TEST_F(HallStateTest, DoubleTimeAddsUpToTheStorageTimeAndOutlastsTheDay) {
  Tune(R"({"HallDoubleStorageTime": 3600, "HallDoubleDailyCount": 3})");
  const auto today = GameDataMgr::_DailyUserData()->Get<TravelHallDailyUserDataArgs>();
  EXPECT_FALSE(today->CheckIsInDoubleTime());
  // The grants add up until the storage time caps them: 1800 plus 3600 would be 5400, but 3600
  // remain.
  for (const auto& [grant, left] : {std::pair{900, 900}, {900, 1800}, {3600, 3600}}) {
    today->AddDoubleGiftKeepTime(grant);
    EXPECT_EQ(today->GetDoubleKeepTimeRemainTime(), left);
  }
  // Spending more grants than are left stops at zero. The new day then restores the count of three
  // without touching the time already stored.
  today->ReleaseDoubleTime(99);
  EXPECT_EQ(today->RemainADDoubleGiftTime(), 0);

  today->OnPassDay();
  EXPECT_EQ(today->RemainADDoubleGiftTime(), 3);
  Host::SkipTime(3600);
  // The final second still counts: after exactly 3600 s double time holds, and one second later it
  // is over.
  EXPECT_TRUE(today->CheckIsInDoubleTime());
  Host::SkipTime(1);
  EXPECT_FALSE(today->CheckIsInDoubleTime());
}

}  // namespace
