/*
 * Drives achievements, daily and tutorial missions, mails, news and stories by earning money and
 * watching their progress. A test makes the binding for one row with Observe, Earn adds money to
 * the bag, and the binding carries that into the saved record, from which awards are claimed.
 * Bindings have to exist before the earnings they are to count, except where a running total is
 * the goal. The last test covers the range of the counters behind such totals.
 */
#include <tuple>

#include "core/Collections.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/Bag.h"
#include "data/player/TempUserData.h"
#include "drive/BagSetUp.h"
#include "hall/model/TALvUserData.h"
#include "progression/model/ActionCondDataHelper.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/observers/ProgressBindings.h"
#include "support/EventLog.h"
#include "support/GameDataTest.h"

namespace {

using testing::ElementsAre;

class MissionTest : public GameDataTest {
 protected:
  void SetUpTables() override {
    ReplaceTable("InBagItemCfgs", R"([{"ID": "goods_money"}, {"ID": "gem"}])");
    ReplaceTable("AchievementCfgs", R"([{"ID": "rich", "ActionType": "EarnMoney", "Value": ["10"],
                                    "Awards": [{"GoodsID": "gem", "GoodsCount": 3}]}])");
    // The locked and outgrown rows weigh 999 against 1, so a draw that ignored their conditions
    // would almost surely pick one of them instead of earn.
    ReplaceTable("DMTypeCfgs", R"([
      {"ID": "first", "DailyMissionCfgs": [
        {"ID": "locked", "Weight": 999, "Unlock": [{"Type": "PleaseWaite"}]},
        {"ID": "outgrown", "Weight": 999, "Invalid": [{"Type": "NeedTravelAgencyLv", "Value": ["1"]}]},
        {"ID": "earn", "Weight": 1, "ActionType": "EarnMoney", "Value": ["10"],
         "Awards": [{"GoodsID": "gem", "CountType": "TALvRatioAndLowerLimit", "Value": ["4", "0"]}]}]},
      {"ID": "second", "DailyMissionCfgs": [{"ID": "sameKind", "Weight": 1, "ActionType": "EarnMoney"}]},
      {"ID": "third", "DailyMissionCfgs": [{"ID": "all", "ActionType": "CompleteDailyMission", "Value": ["1"]}]}])");
  }

  // Init is what connects the binding, so constructing it is not enough. Tests keep the returned
  // pointer so that the binding lives through the earnings that follow.
  template <class Binding>
  static Shared<Binding> Observe(const std::string& id) {
    const auto binding = MakeShared<Binding>(id);
    binding->Init();
    return binding;
  }

  static void Earn(int64_t money) { BagSetUp::Add(Bag::Money(), money); }
  static int64_t Gems() { return Bag::GetGoods("gem")->Count(); }
  static Shared<DailyMissionUserDataArgs> Today() {
    return GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>();
  }
  // Looks the entry up afresh on each call, so the tests do not hold on to one from before a
  // reload.
  static Shared<AchievementUserDataArgs> Achievement() {
    Shared<AchievementUserDataArgs> entry;
    GameDataMgr::_AchievementUserData()->Find("rich", entry);
    return entry;
  }
};

TEST_F(MissionTest, AnAchievementIsCappedAndPaysOnce) {
  const auto binding = Observe<ACHVObseverSimple>("rich");
  Earn(8);
  EXPECT_FALSE(Achievement()->ClaimAwards());
  // 8 + 5 makes 13, which is held at the target of 10.
  Earn(5);
  EXPECT_EQ(Achievement()->ProgressValue, 10);
  EXPECT_TRUE(Achievement()->ClaimAwards());
  SaveAndReload();
  EXPECT_FALSE(Achievement()->ClaimAwards());
  EXPECT_EQ(Gems(), 3);
}

TEST_F(MissionTest, AnAchievementFallsBackOnThePreferences) {
  // The preference key is the achievement's own ID and the text is the whole entry as JSON. It is
  // used here because the saved record has no entry for that ID yet.
  Preferences::SetString("rich", R"({"ID": "rich", "ProgressValue": 7})");
  EXPECT_EQ(Achievement()->ProgressValue, 7);
}

TEST_F(MissionTest, TheDaysMissionsAreDrawnWithFrozenAwards) {
  // Nothing comes from the second type, as its one row has the same action as earn. The mission
  // that counts the others is listed first although its type stands last in the table.
  EXPECT_THAT(_Select(Today()->GetMissions(), [](const auto& mission) { return mission->ID; }),
              ElementsAre("all", "earn"));
  const std::vector bindings = {Observe<DMObseverSimple>("all"), Observe<DMObseverSimple>("earn")};
  const auto earn = Today()->FindMission("earn");
  // The level rises after the draw. The award was fixed at 4 gems then, so the claim below still
  // pays 4 rather than an amount for level 5.
  GameDataMgr::_TALvUserData()->SetLv(5);

  Earn(5);
  EXPECT_EQ(earn->GetProgress(), 0.5f);
  EXPECT_FALSE(earn->ClaimAwards());
  Earn(50);
  EXPECT_TRUE(earn->ClaimAwards());
  EXPECT_FALSE(earn->ClaimAwards());
  EXPECT_EQ(Gems(), 4);

  // The finished earn mission has brought this one to its target of 1.
  EXPECT_TRUE(Today()->FindMission("all")->ClaimAwards());
  EXPECT_EQ(ActionCondDataHelper::totalCompleteAllDailyMissionCount.Get(), 1);
}

TEST_F(MissionTest, AMissionAtItsTargetLeavesTheDayUnsaved) {
  const auto binding = Observe<DMObseverSimple>("earn");
  const auto day = GameDataMgr::_DailyUserData();
  // Progress goes 0 + 4 = 4, then 24 held at 10, then stays at 10. The last step changes nothing,
  // so the day is not marked for saving.
  for (const auto& [earned, progress, saved] :
       {std::tuple(4, 4, true), std::tuple(20, 10, true), std::tuple(5, 10, false)}) {
    // Without this reset the flag left by an earlier step would hide that the last one does not
    // set it.
    day->NeedSaveFlag = false;
    Earn(earned);
    EXPECT_EQ(Today()->FindMission("earn")->ProgressValue, progress);
    EXPECT_EQ(day->NeedSaveFlag, saved) << "after earning " << earned;
  }
}

TEST_F(MissionTest, YesterdaysMissionAndOneWithoutARowCannotBeClaimed) {
  const auto yesterdays = Today()->FindMission("earn");
  // Progress is put at the target by hand, so a failed claim can be due to the day change alone
  // and not to missing money.
  yesterdays->ProgressValue = 10;
  Today()->OnPassDay();
  EXPECT_FALSE(yesterdays->ClaimAwards());

  ReplaceTable("DMTypeCfgs", "[]");
  EXPECT_TRUE(Today()->GetMissions().empty());
}

TEST_F(MissionTest, TutorialMissionsRunInOrderAndMayOvershoot) {
  // The rows are given in reverse on purpose: Order, not position in the table, makes a the
  // current mission.
  ReplaceTable("TutorialMissionCfgs", R"([{"ID": "b", "Order": 2, "Value": ["1"]},
                                     {"ID": "a", "Order": 1, "ActionType": "EarnMoney", "Value": ["1000"]}])");
  const auto record = GameDataMgr::_TutorialMissionUserData();
  const auto binding = Observe<BaseTMObserver>("a");
  Earn(900);
  EXPECT_FALSE(record->HasDone());
  // The first 500 takes progress from 900 to 1400, past the target of 1000 and without a cap. The
  // second finds the mission done and adds nothing.
  Earn(500);
  Earn(500);
  EXPECT_EQ(record->ActionProgress, 1400);
  EXPECT_EQ(Preferences::GetString("TutorialMActionProgress"), "1400");
  EXPECT_TRUE(record->HasDone());

  // The step to b starts its progress anew. The next call leaves b although it is unfinished, so
  // NextMission does not check completion itself; it returns false because no row follows.
  EXPECT_TRUE(record->NextMission());
  EXPECT_FALSE(record->HasDone());
  EXPECT_FALSE(record->NextMission());
  EXPECT_FALSE(record->HasMission());
}

TEST_F(MissionTest, AMailIsSentEachTimeItsGoalIsReachedUpToTheLimit) {
  ReplaceTable("MailboxCfgs", R"([{"ID": "mail", "Limit": 2, "ActionType": "TotalEarnMoney", "Value": ["10"]}])");
  // This money is earned before the binding exists. The goal is a running total, so the first mail
  // is already there when Init returns.
  Earn(10);
  const auto binding = Observe<MailObseverSimple>("mail");
  // The total goes 10, 11, 12 and meets the goal at each step, but the limit of 2 stops a third
  // mail.
  for (const size_t sent : {1, 2, 2}) {
    EXPECT_EQ(GameDataMgr::_MailBoxUserData()->mailL().size(), sent);
    Earn(1);
  }
}

TEST_F(MissionTest, NewsAndStoriesAreReleasedOnce) {
  const std::string rows = R"([{"ID": "big", "ActionType": "EarnMoney", "Value": ["10"]}])";
  ReplaceTable("NewsTabloidCfgs", rows);
  ReplaceTable("StoryChatCfgs", rows);
  const auto news = Observe<NewsTabloidObseverSimple>("big");
  const auto story = Observe<StoryChatObseverSimple>("big");
  EventLog stories(MEventType::OnNewStoryArgs);
  // Earnings reach 6, 12 and 18 against a target of 10, so the release comes on the second pass
  // and is not repeated on the third.
  for (const size_t released : {0, 1, 1}) {
    Earn(6);
    EXPECT_EQ(stories.texts.size(), released);
    EXPECT_EQ(GameDataMgr::_NewsTabloidUserData()->GetFullActionCondNotShowDataL().size(), released);
  }
  EXPECT_EQ(GameDataMgr::_StoryChatUserData()->FindANewStory()->m_ID, "big");
}

TEST_F(MissionTest, CountersStayInRange) {
  const auto& counter = ActionCondDataHelper::totalGetQTEMissionCount;
  EventLog events(MEventType::OnGetQTEMissionCount_NoArgs);
  // The stored value is text with a decimal part. It must read as 12 for the next Add to give 13.
  GameDataMgr::_TempUserData()->Set("TotalGetQTEMissionCount", std::string("12.0"));
  counter.Add();
  EXPECT_EQ(counter.Get(), 13);
  EXPECT_EQ(events.heard.size(), 1u);
  // 13 + INT_MAX does not fit in an int, so the sum has to stop at INT_MAX instead of wrapping to
  // a negative count.
  counter.Add(INT_MAX);
  EXPECT_EQ(counter.Get(), INT_MAX);
  counter.Set(-1);
  EXPECT_EQ(counter.Get(), 0);
}

}  // namespace
