/*
 * Plays the mission features in the running game with its own tables, from the order of the rows
 * in the lists to the popups and jumps a player sees. Records are prepared directly through the
 * user data, then read back through the list functions of the screens or through the driver, which
 * taps and waits on the visible interface. Special missions take up the largest share: the
 * observer that releases offers, the tab that lists them, and the text of their rows.
 */
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/AwardTip.h"
#include "data/goods/Bag.h"
#include "data/observers/GameObserverMgr.h"
#include "drive/BagSetUp.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/HallJumpTypes.h"
#include "hall/model/TALvUserData.h"
#include "progression/model/AchievementCfgs.h"
#include "progression/model/AchievementUserData.h"
#include "progression/model/DailyMissionUserDataArgs.h"
#include "progression/model/ProgressionJumpTypes.h"
#include "progression/model/ProgressionTuning.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "progression/model/TutorialMissionUserData.h"
#include "progression/observers/SpecialMissionObserver.h"
#include "progression/observers/TMObserver.h"
#include "progression/screens/Group_Achievement.h"
#include "progression/screens/Group_DailyMission.h"
#include "progression/screens/Group_SpecialMission.h"
#include "progression/screens/Pop_Mission.h"
#include "support/GameTest.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/screens/PopMgr.h"

namespace {

class MissionsTest : public GameTest {
 protected:
  static Shared<DailyMissionUserDataArgs> Daily() {
    return GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>();
  }
  static Shared<SpecialMissionDailyUserDataArgs> Special() {
    return GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>();
  }

  // The entrust carries its own price and a reward of 3 diamonds, whatever the row named by
  // missionId asks for. That lets a test decide whether it can be paid.
  static void AcceptEntrust(const std::string& missionId, int64_t price) {
    Special()->AddEntrustMission(MakeShared<EntrustUserInfo>(GameDataMgr::CustomerCfgs()->datas.at(0)->ID, missionId,
                                                             GoodsAmounts{{GoodsID::ID_Money, price}},
                                                             GoodsAmounts{{GoodsID::ID_Diamond, 3}}));
  }
};

TEST_F(MissionsTest, AChainShowsOneStepAndClaimedStepsComeLast) {
  BagSetUp::Add(Bag::Money(), 200'000);
  const size_t chains = Group_Achievement::ListRows().size();
  // Asserted rather than expected, since the steps below claim this very row.
  ASSERT_EQ(Group_Achievement::ListRows().front()->ID, "Achievement_TotalEarnMoney_1");

  Shared<AchievementUserDataArgs> first;
  GameDataMgr::_AchievementUserData()->Find("Achievement_TotalEarnMoney_1", first);
  ASSERT_TRUE(first->ClaimAwards());
  const auto rows = Group_Achievement::ListRows();
  // One row more than before: the claimed step moves to the end instead of vanishing, and the next
  // step of its chain takes the free place.
  EXPECT_EQ(rows.size(), chains + 1);
  EXPECT_EQ(rows.front()->ID, "Achievement_TotalEarnMoney_2");
  EXPECT_EQ(rows.back()->ID, first->ID);
}

TEST_F(MissionsTest, ANewDaysMissionsAreCountedOnceAndSortedByState) {
  // The game's observers are already running when the day changes. If those of the former set kept
  // listening, the money below would be counted twice and progress would not be 9,999.
  Daily()->OnPassDay();
  BagSetUp::Add(Bag::Money(), 9'999);
  const auto earn = Daily()->FindMission("Daily_Money_1");
  EXPECT_EQ(earn->ProgressValue, 9'999);

  // The last coin finishes the mission at 10,000, which lifts it to second place, right behind
  // Daily_All_1. Claiming then sends it to the end.
  BagSetUp::Add(Bag::Money(), 1);
  EXPECT_EQ(Group_DailyMission::ListMissions().at(1), earn);
  earn->ClaimAwards();
  EXPECT_EQ(Group_DailyMission::ListMissions().back(), earn);
  EXPECT_EQ(Group_DailyMission::ListMissions().front()->ID, "Daily_All_1");
}

TEST_F(MissionsTest, OnlyTheCurrentFinishedTutorialMissionPays) {
  const auto record = GameDataMgr::_TutorialMissionUserData();
  // The claim is tied to this mission's id, not to whichever mission is current.
  const GetTutorialMissionAwards first("TutorialMission_1");
  EXPECT_FALSE(first.ClaimAwards());
  record->SetActionProgress(1);
  EXPECT_TRUE(first.ClaimAwards());
  // The second mission is current by now. Progress on it must not let the first be claimed again,
  // and the order stays at 2.
  record->SetActionProgress(100);
  EXPECT_FALSE(first.ClaimAwards());
  EXPECT_EQ(record->CurrentMissionOrder, 2);
}

TEST_F(MissionsTest, OffersAreReleasedOneAtATimeAndWaitForRoomInTheHall) {
  const auto observer = GameObserverMgr::Instance()->Get<SpecialMissionObserver>();
  const int64_t now = TimeHelper::GetServerTime();
  // Makes both offers due and runs the check by hand, so the test need not wait for the clock. The
  // times are written again on each call because a check may move them.
  const auto checkWhenDue = [&] {
    Special()->SetNextEntrustTime(now);
    Special()->SetNextQTEMissionTime(now);
    observer->OnPerSecCheck();
  };

  // The count is capped at the limit from the tuning, so 99 simply fills the hall with entrusts.
  observer->SetWaiteDealEntrustNum(99);
  observer->SetWaiteDealQTEMissionNum(1);
  EXPECT_EQ(observer->waiteDealEntrustNum(), Tuning<ProgressionTuning>()->EntrustBubbleLimit);
  checkWhenDue();
  EXPECT_EQ(observer->haveEntrustCanGen() + observer->haveQTEMissionCanGen(), 0);
  // With no room, the two kinds differ: the entrust timer is moved on to a later time, while the
  // other offer stays due and can be released as soon as there is room.
  EXPECT_GT(Special()->nextEntrustTime(), now);
  EXPECT_EQ(Special()->nextQTEMissionTime(), now);

  observer->SubWaiteDealEntrustNum(99);
  observer->SubWaiteDealQTEMissionNum(1);
  checkWhenDue();
  // A second due check adds nothing while the first offer is unused, so the count is 1 and not 2.
  checkWhenDue();
  // Asking for 2 when 1 is there takes none at all; it does not bring the count down to 0.
  observer->UseHaveEntrustCanGen(2);
  EXPECT_EQ(observer->haveEntrustCanGen(), 1);
  EXPECT_EQ(observer->haveQTEMissionCanGen(), 1);
  EXPECT_EQ(Special()->nextEntrustTime(), now);

  // Taking the last released offer is what starts the wait for the next one. Until then the due
  // time stays where it was.
  observer->UseHaveEntrustCanGen(1);
  EXPECT_EQ(observer->haveEntrustCanGen(), 0);
  EXPECT_GT(Special()->nextEntrustTime(), now);
}

TEST_F(MissionsTest, TheSpecialTabGoesByFrozenCostsAndAJobFinishesWhileItIsOpen) {
  Special()->GenExpatriates(true);
  Special()->AcceptNowExpatriates();
  // Six units from now is long enough for the tab to show the job running first and short enough
  // for it to finish while the tab is open.
  Special()->excuteExpatriatesL().at(0)->m_EndTime = TimeHelper::GetServerTime() + 6;
  AcceptEntrust("Errand_Leaflets", 1'000'000);
  AcceptEntrust("Errand_Stubs", 10);  // The row asks for tickets, which the bag lacks.
  const int64_t coins = Bag::Money()->Count(), gems = Bag::Diamond()->Count();

  Pop_Mission::Open(Pop_MissionOpenArgs{Pop_Mission::EOpenTab::SpecialMission});
  // The rows are sorted as ready to collect, running, then short of goods. The entrust costing 10
  // is first, the job second and the one costing 1,000,000 last.
  driver.Until("visible Sol_SpecialMission[1]/m_UIBtn_Ing and visible Sol_SpecialMission[2]/m_UIBtn_NotEnough");
  driver.Tap("Sol_SpecialMission[0]/m_UIBtn_Get");
  driver.Tap("Pop_AwardGetTip/Collect");
  EXPECT_EQ(Bag::Money()->Count(), coins - 10);
  EXPECT_EQ(Bag::Diamond()->Count(), gems + 3);

  // The finished job moves up to the first row by itself, with the tab still open.
  driver.Until("visible Sol_SpecialMission[0]/m_UIBtn_Get");
  driver.Tap("Sol_SpecialMission[0]/m_UIBtn_Get");
  EXPECT_TRUE(Special()->excuteExpatriatesL().empty());
  EXPECT_EQ(Group_SpecialMission::ListMissions().size(), 1u);
}

TEST_F(MissionsTest, OnlyAnEntrustShowsTheSkillsExtraLikability) {
  Special()->GenExpatriates(true);
  Special()->AcceptNowExpatriates();
  // The high price keeps the entrust in second place, behind the running job, which the row
  // indexes below depend on.
  AcceptEntrust("Errand_Stubs", 1'000'000);
  GameDataMgr::_AffectUserData()->SetEntrustedGoodFeelingExtraNum(777);
  Pop_Mission::Open(Pop_MissionOpenArgs{Pop_Mission::EOpenTab::SpecialMission});
  driver.Until("text Sol_SpecialMission[1] contains 777");
  // Checked after the wait above, when the rows have been filled; on an empty tab the absence of
  // the number would prove nothing.
  driver.Expect("not text Sol_SpecialMission[0] contains 777");
}

TEST_F(MissionsTest, OneLevelPerCheckAndThePopupWaitsForTheAwardDialog) {
  // The award dialog has to be open before the score changes, since it is what holds the level
  // popup back.
  ShowAwardTip({GoodsItem(GoodsID::ID_Money, 1)});
  GameDataMgr::_AffectUserData()->SetMainTAScore(1000);
  EXPECT_EQ(GameDataMgr::_TALvUserData()->lv(), 2);
  driver.Wait(0.5);
  // The extra point triggers another check. The score of 1000 was enough for more than level 2,
  // but one check grants one level, so level 3 comes now.
  GameDataMgr::_AffectUserData()->SetMainTAScore(1001);
  EXPECT_FALSE(PopMgr::Instance()->Find("Pop_TravelLvUpLv"));

  driver.Tap("Pop_AwardGetTip/Collect");
  driver.Until("text Pop_TravelLvUpLv contains \"Lv. 3\"");
  driver.Tap("Pop_TravelLvUpLv/Cheer");
  // Two levels were gained behind the dialog, yet one popup covers both. The wait gives a second
  // one time to appear if it were queued.
  driver.Wait(1);
  EXPECT_FALSE(PopMgr::Instance()->Find("Pop_TravelLvUpLv"));
}

TEST_F(MissionsTest, JumpsLeadToTheirPlaces) {
  using namespace EJumpType;
  // Each jump is paired with a driver condition that holds on arrival. For an employee id that
  // does not exist, the condition is that the details stay hidden.
  const std::pair<DefaultJump, const char*> cases[] = {
      {DefaultJump(JumpToHall), "visible Window_Hall"},
      {DefaultJump(JumpToSendFlyer), "visible Window_Main and tappable TapArea"},
      {DefaultJump(JumpToHallEquipList), "visible Window_Hall and visible Pop_EquipMgrList"},
      {DefaultJump(JumpToOutsideEquipDetail, {"Outside_Sign"}), "visible Window_Main and visible Pop_ViewEquipDetails"},
      {DefaultJump(JumpToRecruitEmployee), "visible Pop_AssMgrList"},
      {DefaultJump(JumpToUpgradeEmployee, {"Ass_Sales1"}), "visible Pop_AssistantDetails"},
      {DefaultJump(JumpToUpgradeEmployee, {"Nobody"}), "hidden Pop_AssistantDetails"},
      {DefaultJump(JumpToAgentLvL), "visible Pop_TravelLvDetail"},
      {DefaultJump(JumpToStation), "Camera.position.x < -5"},
  };
  for (const auto& [jump, arrived] : cases) {
    SCOPED_TRACE(jump.GetJumpType());
    JumpHelper::Jump(jump);
    // A condition such as a hidden popup is true before the jump has had any effect, so a fixed
    // wait comes before the check.
    driver.Wait(0.5);
    driver.Until(arrived);
    // A popup left open could satisfy or block the condition of the next case.
    PopMgr::Instance()->CloseAll();
    driver.Wait(0.1);
  }
}

}  // namespace
