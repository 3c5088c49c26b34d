/*
 * Checks what the game reports to its analytics services by putting a recorder in their place. The
 * recorder keeps the app ids it was started with, the events and the user properties, and the
 * tests read them back after playing or calling the reporting functions. Most tests run inside a
 * started game, whose start already reports events of its own.
 */
#include "app/GameMgr.h"
#include "data/GameDataMgr.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/Bag.h"
#include "data/player/TempUserData.h"
#include "drive/BagSetUp.h"
#include "drive/NewGame.h"
#include "platform/analytics/AnalyticsGA.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/MStatistics.h"
#include "progression/model/DMTypeCfgs.h"
#include "progression/model/DailyMissionUserDataArgs.h"
#include "support/GameTest.h"

namespace {

class AnalyticsTest : public GameTest {
 protected:
  void SetUp() override {
    // The recorder goes in before the base set-up starts the game, or the start and the login
    // would not be recorded.
    AnalyticsServices::gameplay = recorder;
    GameTest::SetUp();
  }

  // One property of every event of that name.
  std::vector<AnalyticsValue> Reported(const std::string& event, const std::string& property) const {
    std::vector<AnalyticsValue> values;
    for (const auto& record : recorder->events) {
      // An event that lacks the property makes at() throw, so it cannot slip by uncounted.
      if (record.name == event) values.push_back(record.properties.at(property));
    }
    return values;
  }

  using Values = std::vector<AnalyticsValue>;
  Shared<AnalyticsRecorder> recorder = MakeShared<AnalyticsRecorder>();
};

TEST_F(AnalyticsTest, AnInstallationRegistersOnceEvenIfOneFlagIsLost) {
  EXPECT_EQ(recorder->startedAppIds, std::vector<std::string>{"local"});
  // The registration is remembered in the user data and in the preferences. The first call must
  // also restore the lost flag: when the preference is cleared next, the user data has to vouch
  // for the installation again.
  GameDataMgr::_TempUserData()->Set("register", "0");
  MStatistics::OnRegister();
  Preferences::SetInt("register", 0);
  MStatistics::OnRegister();
  EXPECT_EQ(Reported("register", "travel_level").size(), 1u);
  EXPECT_EQ(Reported("login", "money").size(), 1u);
}

TEST_F(AnalyticsTest, OnlyMilestonesAndTheFirstAdStandOut) {
  // Of the 41 levels 7 are reported. Level 0 is not, and after 20 the steps widen to ten, so 25
  // and 35 are left out.
  for (int level = 0; level <= 40; ++level) MStatistics::OnBuy_Guide("guide", level);
  EXPECT_EQ(Reported("buy_guide", "level"), (Values{1, 5, 10, 15, 20, 30, 40}));

  for (int i = 0; i < 2; ++i) MStatistics::OnShow_Ad("why", EADType::激励);
  EXPECT_EQ(Reported("show_ad", "is_first_ad"), (Values{true, false}));
  EXPECT_TRUE(recorder->userProperties.contains("first_ad_time_ts"));
}

TEST_F(AnalyticsTest, ADailyMissionIsReportedByItsPoolsType) {
  // All pools get the same type, so it does not matter which pool the first mission was drawn
  // from.
  for (const auto& pool : GameDataMgr::DMTypeCfgs()->datas) pool->Type = "chores";
  const auto mission = GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>()->GetMissions().at(0);
  // Marks the mission as fulfilled so that its awards can be claimed without playing it.
  mission->HasMeetCondition = true;
  ASSERT_TRUE(mission->ClaimAwards());
  EXPECT_EQ(Reported("task_daily", "daily_task_id"), Values{std::string("chores")});
}

TEST_F(AnalyticsTest, UserPropertiesFollowTheGameAfterARestart) {
  GameMgr::Instance()->ReStart();
  driver.Wait(2);
  ContinueGame(driver);
  // The diamonds change after the restart, so a value recorded before it cannot match.
  BagSetUp::Add(Bag::Diamond(), 77);
  driver.Away(1);
  EXPECT_EQ(recorder->userProperties.at("current_diamond"), AnalyticsValue(Bag::Diamond()->Count()));
}

TEST(AnalyticsGATest, OnlyANewHighestLevelIsReported) {
  const auto recorder = MakeShared<AnalyticsRecorder>();
  recorder->Start("id", "");
  AnalyticsServices::diagnostics = recorder;
  // 7 is a new highest level, 5 is lower, the second 7 merely equals it and 8 is higher, which
  // makes two events.
  for (const int level : {7, 5, 7, 8}) AnalyticsGA::SetLevel(level);
  EXPECT_EQ(recorder->events.size(), 2u);
}

}  // namespace
