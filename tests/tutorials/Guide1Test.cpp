// The first tutorial in the hands of players who do not do as they are told.

#include "app/GameMgr.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/GameAccel.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/player/TempUserData.h"
#include "drive/FollowTutorial.h"
#include "drive/SharedMemory.h"
#include "hall/model/ViewEquipUserData.h"
#include "hud/Window_Main.h"
#include "support/GameTest.h"
#include "tutorials/GuideManager.h"
#include "tutorials/model/GuideUserData.h"
#include "ui/scene/BaseSceneNode.h"

namespace {

class Guide1Test : public testing::Test {
 protected:
  void SetUp() override {
    // Set before the game starts, as PlayUntilHint looks for English words in the tips.
    Host::Options().language = "English";
    StartNewGame(driver, true);
  }

  // Makes the tutorial's moves, half a second apart, until a tip with these words is up. The tip
  // must be visible too, since a hidden one could still hold its text. If no move can be made the
  // test fails, but the assertion leaves only this helper and not the test.
  void PlayUntilHint(const std::string& words) {
    FollowTutorial(driver, 0);
    while (!driver.Holds(fmt::format("visible GuideTextTips and text GuideTextTips contains \"{}\"", words))) {
      ASSERT_TRUE(MakeTutorialMove(driver));
      driver.Wait(0.5);
    }
  }

  static void ExpectFreePlay() {
    EXPECT_TRUE(GuideManager::Instance()->IsGuideComplete(GuideGroupType::Guide01));
    EXPECT_FALSE(Window_Main::IsGuideTouchClose);
    EXPECT_EQ(GameAccel::travelHallTimeScale(), 1);
  }

  Driver driver;
};

TEST_F(Guide1Test, OnlyTheTargetTakesTapsAndHoldingHurryFinishesTheBooking) {
  PlayUntilHint("rubbish");
  EXPECT_FALSE(driver.TryTap("Guide_Rubbish_1"));
  EXPECT_FALSE(driver.TryTap("FBtn_OutSide"));

  PlayUntilHint("Hurry");
  driver.Wait(15);
  driver.Expect("hidden Desk1/Coins");
  // Fifteen seconds of waiting did not bring the coins, so it is the holding that finishes the
  // booking.
  driver.Hold("FBtn_Speed", 5);
  driver.Expect("visible Desk1/Coins and hidden Pop_CommonSingleAD");
  FollowTutorial(driver);
  ExpectFreePlay();
}

TEST_F(Guide1Test, BringsBackAPlayerWhoStraysAndFindsPassersByForOneWhoDawdles) {
  // FocusView changes the view directly, without the street button, which the tutorial keeps from
  // being tapped.
  BaseSceneNode::FocusView(EGameView::View_Main);
  PlayUntilHint("leaflet");
  driver.Wait(60);
  BaseSceneNode::FocusView(EGameView::View_Hall);
  driver.Until("visible Window_Main");
  FollowTutorial(driver);
  ExpectFreePlay();
}

TEST_F(Guide1Test, StartsOverAfterARestart) {
  // One restart comes early and one further along. To reach the second hint the tutorial has to be
  // played from its beginning again.
  for (const char* hint : {"Hurry", "leaflet"}) {
    PlayUntilHint(hint);
    GameMgr::Instance()->ReStart();
    ContinueGame(driver);
  }
  FollowTutorial(driver);
  ExpectFreePlay();
}

TEST_F(Guide1Test, SkippingUndoesWhatItBlocked) {
  PlayUntilHint("leaflet");
  GuideManager::Instance()->PassGuide();
  driver.Until("hidden GuideMask and hidden GuideTextTips and hidden Glove", 1);
  ExpectFreePlay();
}

TEST_F(Guide1Test, EndsWhenItsTargetIsGone) {
  PlayUntilHint("bubble");
  for (const auto& customer : GameFactoryMgr::CustomerFactory->GetTargetViewCus(EGameView::View_Hall))
    customer->Dispose();
  // Longer than a step waits for a lost target, which GuideManagerTest puts between 25 and 33
  // seconds.
  driver.Until("hidden GuideMask", 35);
  ExpectFreePlay();
}

// A player who taps Street while the hall comes in, at any frame up to Pip's first words: the first tutorial runs in
// the hall all the same, and to its end by its own steps.
TEST(Guide1StartTest, AStreetTapBeforeTheFirstWordsLeavesTheTutorialInTheHall) {
  Host::Options().language = "English";
  const std::filesystem::path data = Host::DataDir();
  // Shared memory, because the child process sets it and the loop in the parent reads it.
  const SharedMemory<bool> talking;
  Driver driver;
  int frame = 0;
  // Each turn taps one frame later than the one before, on emptied data and in a process of its
  // own, so neither saved progress nor singletons carry over. The turn that first finds the
  // speaking character on screen is the last.
  for (; !*talking; ++frame) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    InChildProcess([&] {
      const CapturedLog log;
      StartNewGame(driver, true);
      driver.Step(frame);
      *talking = driver.Holds("visible GuideAnimCharacter");
      driver.TryTap("FBtn_OutSide");
      FollowTutorial(driver);
      const auto progress = GameDataMgr::_GuideUserData();
      EXPECT_TRUE(progress->IsGuideComplete(GuideGroupType::Guide01)) << "Street at frame " << frame;
      // A tutorial whose step gave up is completed as well, so completion alone proves little. The
      // log must show no such ending, and the checks below look for what single steps leave
      // behind.
      EXPECT_FALSE(log.Contains("of its own accord")) << "Street at frame " << frame;
      EXPECT_NE(GameDataMgr::_TempUserData()->GetLong("Void0_Item"), 0) << "Street at frame " << frame;
      EXPECT_TRUE(progress->IsGuideIdComplete("cguide_1003")) << "Street at frame " << frame;
      EXPECT_TRUE(GameDataMgr::_ViewEquipUserData()->IsUsed("Hall_Plant")) << "Street at frame " << frame;
      EXPECT_TRUE(progress->IsGuideIdComplete("cguide_1013")) << "Street at frame " << frame;
      EXPECT_TRUE(driver.Holds("visible Pop_TutorialMission")) << "Street at frame " << frame;
      driver.Quit();
    });
  }
  // The mask comes up a few frames after the curtain has gone.
  EXPECT_GT(frame, 5);
}

}  // namespace
