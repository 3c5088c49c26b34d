/*
 * Follows the two kinds of special mission through the daily record. A visitor's job is generated,
 * accepted against goods, and completed later by its id; an entrust is built by the test, added,
 * and completed when the bag can pay. Both pay into the bag, raise events and move counters, and
 * the tests check that this happens once. The rest covers the wait between entrusts and the choice
 * of their rows.
 */
#include "core/TimeHelper.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/Bag.h"
#include "drive/BagSetUp.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/CustomerUserData.h"
#include "progression/model/ActionCondDataHelper.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/model/SpecialMissionCfgs.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "support/EventLog.h"
#include "support/GameDataTest.h"

namespace {

using testing::ElementsAre;

class SpecialMissionTest : public GameDataTest {
 protected:
  void SetUpTables() override {
    ReplaceTable("InBagItemCfgs", R"([{"ID": "goods_money"}, {"ID": "wood"}])");
    // A completed entrust gives ann 3 points. The end of her one relation level, 99, is far above
    // the 8 reached in these tests.
    ReplaceTable("CustomerCfgs",
                 R"([{"ID": "ann", "EntrustLikeability": 3, "CusRelationCfgs": [{"LikeabilityEnd": 99}]}])");
    // The job has a duration and a cost, and its two money awards add up to 30 + 12 = 42. The
    // other two rows have no duration, and one of them is locked.
    ReplaceTable("SpecialMissionCfgs", R"([
      {"ID": "job", "Weight": 99, "Duration": 60, "Consume": [{"GoodsID": "wood", "GoodsCount": 2}],
       "Awards": [{"GoodsID": "goods_money", "GoodsCount": 30}, {"GoodsID": "goods_money", "GoodsCount": 12}]},
      {"ID": "locked", "Weight": 99, "UnlockCond": [{"Type": "PleaseWaite"}]},
      {"ID": "errand", "Weight": 1}])");
    // Both visitors bring the same job, but the second has a condition that is not met, so the
    // mayor is the one who comes.
    ReplaceTable("ExpatriatesCfgs", R"([{"ID": "mayor", "SpMissionIDs": ["job"]},
                                   {"ID": "shy", "SpMissionIDs": ["job"], "ComeCond": [{"Type": "PleaseWaite"}]}])");
    Tune(R"({"ExpatriatesLimit": 1})");
  }

  static Shared<SpecialMissionDailyUserDataArgs> Today() {
    return GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>();
  }
  // Builds a new entrust on each call, with a mission id of its own even though the arguments are
  // the same.
  static Shared<EntrustUserInfo> NewEntrust() {
    return MakeShared<EntrustUserInfo>("ann", "errand", GoodsAmounts{{"wood", 2}}, GoodsAmounts{{"goods_money", 7}});
  }
};

TEST_F(SpecialMissionTest, AJobIsOfferedAcceptedAndPaidOnceAcrossARestart) {
  BagSetUp::Add(Bag::GetGoods("wood"), 5);
  Today()->GenExpatriates();
  // The id is taken while the job is still waiting, because it is needed to find the job again
  // after the reload.
  const std::string id = Today()->GetNowWaiteDealExpatriates()->m_MissionId;
  Today()->AcceptNowExpatriates();
  // The cost is taken on acceptance, not on completion: 5 - 2 = 3.
  EXPECT_EQ(Bag::GetGoods("wood")->Count(), 3);

  SaveAndReload();
  // The job has to survive both the reload and the change of day, with its status and end time
  // unchanged.
  Today()->OnPassDay();
  const auto job = Today()->FindExpatriatesById(id);
  EXPECT_EQ(job->m_Status, EExpatriatesStatus::Excute);
  EXPECT_EQ(job->m_EndTime, TimeHelper::GetServerTime() + 60);
  EXPECT_NE(NewEntrust()->m_MissionId, id);
  EXPECT_NE(NewEntrust()->m_MissionId, NewEntrust()->m_MissionId);

  EventLog events(MEventType::OnSpecialMissionCompleteArgs);
  // Completion goes through although the end time is still 60 away, so this call does not check
  // the clock itself. The second call finds no job and pays nothing.
  Today()->CompleteExpatriates(id);
  Today()->CompleteExpatriates(id);
  EXPECT_EQ(Bag::Money()->Count(), 42);
  // The event text is the visitor's id followed directly by the mission row's id.
  EXPECT_THAT(events.texts, ElementsAre("mayorjob"));
  EXPECT_EQ(ActionCondDataHelper::completeExpatriatesCount.Get(), 1);
}

TEST_F(SpecialMissionTest, AVisitorComesOnceADayAndOnlyWhileThereIsRoom) {
  // Returns how many jobs are listed after the call, not how many were added, so an unchanged
  // number means that nobody new came.
  const auto offered = [](bool force) {
    Today()->GenExpatriates(force);
    return Today()->excuteExpatriatesL().size();
  };
  EXPECT_EQ(offered(false), 1u);
  Today()->RefuseNowExpatriates();
  // The refused visitor already came today and is not offered again. Forcing, as in the next line,
  // passes over that rule.
  EXPECT_EQ(offered(false), 0u);
  EXPECT_EQ(offered(true), 1u);
  EXPECT_EQ(offered(true), 1u);
  Today()->OnPassDay();
  EXPECT_EQ(offered(false), 1u);
  EXPECT_EQ(offered(true), 2u);
}

TEST_F(SpecialMissionTest, AnEntrustThatCannotBePaidStaysAsItIs) {
  // The log listens to both events before anything is tried, so its empty list shows that the
  // failed attempt raised neither.
  EventLog events(MEventType::OnEntrustComplete_NoArgs, MEventType::OnSpecialMissionCompleteArgs);
  const auto entrust = NewEntrust();
  Today()->AddEntrustMission(entrust);
  EXPECT_FALSE(Today()->CompleteEntrust(entrust->m_MissionId));
  EXPECT_THAT(Today()->excuteEntrustL(), ElementsAre(entrust));
  EXPECT_TRUE(events.heard.empty());
  EXPECT_EQ(ActionCondDataHelper::totalCompleteSpMissionCount.Get(), 0);

  BagSetUp::Add(Bag::GetGoods("wood"), 4);
  // The extra is read at completion, since it is set after the entrust was added: 3 from the row +
  // 5 makes the 8 checked below.
  GameDataMgr::_AffectUserData()->SetEntrustedGoodFeelingExtraNum(5);
  EXPECT_TRUE(Today()->CompleteEntrust(entrust->m_MissionId));
  // The entrust is gone after the first success, so a second 2 wood are not taken although the bag
  // still has them.
  EXPECT_FALSE(Today()->CompleteEntrust(entrust->m_MissionId));
  EXPECT_EQ(Bag::GetGoods("wood")->Count(), 2);
  EXPECT_EQ(Bag::Money()->Count(), 7);
  EXPECT_EQ(GameDataMgr::_CustomerUserData()->GetCusLikability("ann"), 8);
  EXPECT_EQ(events.heard.size(), 2u);
}

TEST_F(SpecialMissionTest, TheWaitFollowsTodaysCount) {
  // Today's count picks the entry: 0 gives exactly 10, 1 meets text that is no range and gives 0,
  // and 2 gives 30 to 32 even with the bounds reversed. A count of 3 is past the end and keeps
  // using the last entry.
  Tune(R"({"EntrustIntv": ["10:10", "nonsense", "32:30"]})");
  for (const std::set<int64_t>& expected : {std::set<int64_t>{10}, {0}, {30, 31, 32}, {30, 31, 32}}) {
    std::set<int64_t> waits;
    // The wait is random, so fifty draws are collected to make it all but certain that 30, 31 and
    // 32 each turn up.
    for (int i = 0; i < 50; ++i) {
      Today()->SetNextEntrustTime();
      waits.insert(Today()->nextEntrustTime() - TimeHelper::GetServerTime());
    }
    EXPECT_EQ(waits, expected);
    // Raising the count moves the next round on to the following entry.
    Today()->AddTodayEntrustNum(1);
  }
}

TEST_F(SpecialMissionTest, OnlyUnlockedRowsWithoutADurationAreEntrusts) {
  // The job is ruled out by its duration and the locked row by its condition. With weights of 99,
  // 99 and 1, a draw over the three rows would pick errand just once in 199 times.
  EXPECT_EQ(GameDataMgr::SpecialMissionCfgs()->RandomGetAFullCondEntrustMission()->ID, "errand");
}

}  // namespace
