/*
 * Plays the tour-group popups in a running game by tapping their buttons, then reads the mission,
 * guide and bag data behind them. The fixture puts one waiting group and one guide in place; a
 * test that needs a running tour dispatches the guide and sets the end time before it opens the
 * speed-up popup. Waits on named nodes set the pace, so that a check follows the screen change it
 * depends on.
 */
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemUserData.h"
#include "drive/BagSetUp.h"
#include "support/GameTest.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TGroupCfgs.h"
#include "tourguides/model/TGroupRCfgs.h"
#include "tourguides/model/TourGuideTuning.h"
#include "tourguides/screens/Pop_ADSpeedTGTime.h"
#include "tourguides/screens/Pop_TGroupList.h"
#include "tourguides/screens/Pop_TGroupTGDispatch.h"
#include "ui/screens/OpenData.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

constexpr char kGuide[] = "TG1001";
constexpr char kStore[] = "TAStore_1001";
constexpr int kServiceRoutes = 10;

// The default guide and a group waiting at the first office; the desk's timer is not open, so nothing else comes.
class TourGroupScreens : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The rarity is named rather than drawn, because the partner-service test below changes the
    // row of exactly this rarity.
    Missions()->GenTGroupMissionQuality("TourGroupRarity_1004", kStore);
    mission = Missions()->GetDataByTAStoreID(kStore, ETGroupStatus::Waiting);
    ASSERT_TRUE(mission);
    guide = GameDataMgr::_TGUserData()->GetTGUserData(kGuide);
  }

  static Shared<DailyTGroupUserDataArgs> Missions() { return GameDataMgr::_TGroupDispatchUserData(); }
  static int64_t Diamonds() { return GameDataMgr::_InBagItemUserData()->GetAmountById(GoodsID::ID_Diamond); }
  static void SetDiamonds(int64_t amount) { BagSetUp::SetAmount(GoodsID::ID_Diamond, amount); }

  // On tour, with that many seconds left.
  void SetOff(int64_t secondsLeft) {
    // A failed assertion leaves only this helper, and the calling test goes on. Dispatching sets
    // an end time of its own, so the chosen one has to be written afterwards.
    ASSERT_TRUE(mission->DispatchTG(kGuide));
    mission->SetEndTime(TimeHelper::GetServerTime() + secondsLeft);
  }

  void OpenSpeedUp() {
    // The callback tells the two ways of closing apart: a finished wait raises the counter, Cancel
    // does not.
    Pop_ADSpeedTGTime::Open({guide})->SetCloseCall([this](auto) { ++closedByItself; });
    driver.Until("visible Pop_ADSpeedTGTime", 2);
  }

  void WatchAd() {
    driver.Tap("Pop_ADSpeedTGTime.m_UIBtn_AD");
    // The card has to be seen first, since "hidden" would already hold before the ad has opened.
    driver.Until("visible LocalAdCard", 2);
    driver.Until("hidden LocalAdCard", 8);
    driver.Wait(0.3);
  }

  Shared<TGroupUserDataArgs> mission;
  Shared<TGUserDataArgs> guide;
  int closedByItself = 0;
};

TEST_F(TourGroupScreens, DiamondsEndATourAtOnceAndThePopupClosesWithItsCallback) {
  SetOff(1000);
  SetDiamonds(100);
  OpenSpeedUp();
  driver.Tap("Pop_ADSpeedTGTime.m_UIBtn_Diamond");
  EXPECT_EQ(Diamonds(), 100 - 20) << "0.02 a second for 1,000 seconds";
  EXPECT_EQ(mission->status(), ETGroupStatus::Finished) << "finished at once, not at the next second";
  driver.Until("hidden Pop_ADSpeedTGTime", 2);
  EXPECT_EQ(closedByItself, 1);
}

TEST_F(TourGroupScreens, WithoutEnoughDiamondsNothingChanges) {
  SetOff(1000);
  SetDiamonds(5);
  OpenSpeedUp();
  driver.Tap("Pop_ADSpeedTGTime.m_UIBtn_Diamond");
  // Skipping 1,000 seconds costs 20, as in the test above; with 5 in the bag the message names the
  // 15 still lacking.
  driver.Until("text UIFloatText contains 15", 1);
  EXPECT_EQ(Diamonds(), 5);
  EXPECT_EQ(mission->status(), ETGroupStatus::OnTour);
  driver.Tap("Pop_ADSpeedTGTime.m_UIBtn_Cancel");
  driver.Until("hidden Pop_ADSpeedTGTime", 2);
  EXPECT_EQ(closedByItself, 0) << "cancelling is not the end of the wait";
}

TEST_F(TourGroupScreens, TheTutorialsFreeSkipLeavesTheBagAlone) {
  SetOff(1000);
  SetDiamonds(0);
  OpenSpeedUp();
  driver.Step();
  // This has to come before the tap: with an empty bag the same button would otherwise refuse, as
  // in the test above.
  PopMgr::Instance()->Find<Pop_ADSpeedTGTime>()->SetGuideFree();
  driver.Tap("Pop_ADSpeedTGTime.m_UIBtn_Diamond");
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(mission->status(), ETGroupStatus::Finished);
}

// An ad takes a fixed time off: of a tour, or of a rest after exploring, never below now.
TEST_F(TourGroupScreens, AnAdShortensTheWaitByItsCut) {
  SetOff(2700);
  OpenSpeedUp();
  WatchAd();
  EXPECT_NEAR(static_cast<double>(mission->GetRemainTGroupTime()),
              2700.0 - Tuning<TourGuideTuning>()->TourGpADSpeedTime, 8);
  EXPECT_EQ(closedByItself, 0);
  driver.Tap("Pop_ADSpeedTGTime.m_UIBtn_Cancel");

  const auto rester = GameDataMgr::_TGUserData()->GetTGUserData("TG1001");
  Missions()->RemoveTargetTGroupData(mission);
  rester->SetExploreCDTotalDur(900);
  rester->SetExploreCDEndTime(TimeHelper::GetServerTime() + 900);
  // Waiting for the cancelled popup to go keeps OpenSpeedUp from taking the old one, still
  // visible, for the new one.
  driver.Until("hidden Pop_ADSpeedTGTime", 2);
  OpenSpeedUp();
  WatchAd();
  int64_t remain = 0, total = 0;
  ASSERT_TRUE(rester->CheckInExploreCD(remain, total));
  EXPECT_NEAR(static_cast<double>(remain), 900.0 - Tuning<TourGuideTuning>()->ExploreADSpeedTime, 8);
  driver.Expect("visible Pop_ADSpeedTGTime");
}

// A group that gave up waiting while its dispatch screen was open cannot be sent any more.
TEST_F(TourGroupScreens, AGroupThatLeftMeanwhileIsNotSent) {
  Pop_TGroupTGDispatch::Open(Common_GeneralArgs{mission});
  driver.Until("visible Pop_TGroupTGDispatch", 2);
  driver.Tap("Pop_TGroupTGDispatch/Sol_TGroupTGHLayout/Sol_TGroupTGCell");
  // The guide is picked while the group still exists, so only the dispatch meets its absence. The
  // fixture's shared pointer keeps the removed mission readable for the checks.
  Missions()->RemoveTargetTGroupData(mission);
  driver.Tap("Pop_TGroupTGDispatch.m_UIBtn_Dispatch");
  driver.Until("hidden Pop_TGroupTGDispatch", 2);
  EXPECT_EQ(mission->status(), ETGroupStatus::Waiting);
  EXPECT_EQ(guide->GetTGNowStatus(), ETGStatus::None);
}

// A group of a rarity that always finds a partner raises one of its area's services as its awards are closed.
TEST_F(TourGroupScreens, CollectingMayBringAPartnerServiceAlong) {
  GameDataMgr::TGroupRCfgs()->GetConfig("TourGroupRarity_1004")->FindSpotServicePCT = 100;
  // Services are found once ten routes are signed.
  int signedCount = 0;
  for (const auto& [id, route] : GameDataMgr::TAStoreCfgs()->allTravelRouteCfgD()) {
    // Routes that were signed already count towards the ten, so only the unsigned ones among the
    // first ten are signed here.
    if (signedCount++ >= kServiceRoutes) break;
    if (!GameDataMgr::_RouteUserData()->CheckRouteIsSign(id)) GameDataMgr::_RouteUserData()->OnSignRoute(id);
  }
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaBySecondId(mission->GetConfig()->SecondAreaID);
  // Summing the levels of all the area's services shows a rise of one without knowing which
  // service was picked.
  const auto levels = [&] {
    int64_t sum = 0;
    for (const auto& id : area->ServiceIds) sum += GameDataMgr::_RouteUserData()->GetSpotServiceLv(id);
    return sum;
  };
  const int64_t before = levels();
  // The tour's end is already reached, but the game has to notice it by itself, so the wait is
  // longer than one second.
  SetOff(0);
  driver.Wait(1.5);
  ASSERT_EQ(mission->status(), ETGroupStatus::Finished);
  Pop_TGroupList::Open()->GetTGroupAward(mission, false);
  driver.Until("visible Pop_AwardGetTip", 2);
  EXPECT_EQ(levels(), before) << "not before the awards are closed";
  driver.Tap("Pop_AwardGetTip.m_UIBtn_Close");
  driver.Until("visible Pop_ExploreGameFindService", 3);
  EXPECT_EQ(levels(), before + 1);
}

}  // namespace
