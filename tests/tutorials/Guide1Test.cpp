// The first tutorial in the hands of players who do not do as they are told.

#include "app/GameMgr.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/GameAccel.h"
#include "drive/FollowTutorial.h"
#include "hud/Window_Main.h"
#include "support/GameTest.h"
#include "tutorials/GuideManager.h"
#include "ui/scene/BaseSceneNode.h"

namespace {

class Guide1Test : public testing::Test {
 protected:
  void SetUp() override {
    Host::Options().language = "English";
    StartNewGame(driver, true);
  }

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
  driver.Hold("FBtn_Speed", 5);
  driver.Expect("visible Desk1/Coins and hidden Pop_CommonSingleAD");
  FollowTutorial(driver);
  ExpectFreePlay();
}

TEST_F(Guide1Test, BringsBackAPlayerWhoStraysAndFindsPassersByForOneWhoDawdles) {
  BaseSceneNode::FocusView(EGameView::View_Main);
  PlayUntilHint("leaflet");
  driver.Wait(60);
  BaseSceneNode::FocusView(EGameView::View_Hall);
  driver.Until("visible Window_Main");
  FollowTutorial(driver);
  ExpectFreePlay();
}

TEST_F(Guide1Test, StartsOverAfterARestart) {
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
  driver.Until("hidden GuideMask", 35);
  ExpectFreePlay();
}

}  // namespace
