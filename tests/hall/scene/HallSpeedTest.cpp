#include "core/GameAccel.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/hud/FBtn_Speed.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewHallUserData.h"
#include "hall/observers/HallSpeedPowerObserver.h"
#include "support/HallTest.h"

namespace {

using HallSpeedTest = HallTest;

float Power() { return GameDataMgr::_ViewHallUserData()->curSpeedPower(); }

TEST_F(HallSpeedTest, HoldingSpendsPowerWhichComesBack) {
  const float full = Power();
  driver.Hold("FBtn_Speed", 2);
  driver.Step(2);
  EXPECT_NEAR(Power(), full - 2, 0.4f);
  EXPECT_EQ(GameAccel::travelHallTimeScale(), 1);
  driver.Until([&] { return Power() == full; });
}

TEST_F(HallSpeedTest, LeavingTheHallEndsAHoldButLeavesAnotherFactorAlone) {
  FBtn_Speed::Instance()->OnDownButton();
  driver.Step(2);
  EXPECT_EQ(GameAccel::travelHallTimeScale(), Tuning<HallTuning>()->TravelHallSpeed);
  BaseSceneNode::FocusView(EGameView::View_Main);
  EXPECT_EQ(GameAccel::travelHallTimeScale(), 1);

  driver.Step();
  BaseSceneNode::FocusView(EGameView::View_Hall);
  GameAccel::SetTravelHallTimeScale(2);
  BaseSceneNode::FocusView(EGameView::View_Main);
  EXPECT_EQ(GameAccel::travelHallTimeScale(), 2);
}

TEST_F(HallSpeedTest, TimeAwayCountsInWholeStepsAndTheRestIsDropped) {
  Tuned().HallSpeedAddIntv = 60;
  Tuned().HallSpeedPerAddNum = 1;
  GameDataMgr::_ViewHallUserData()->SetSpeedPower(0);
  GameDataMgr::_ViewHallUserData()->SetLastSpeedPowerTime(TimeHelper::GetServerTime() - 150);
  const auto observer = MakeShared<HallSpeedPowerObserver>();
  EXPECT_EQ(Power(), 2);
  EXPECT_EQ(observer->GetRecoverNeedCD(), 60);
  EXPECT_FALSE(observer->Release(3));
  EXPECT_TRUE(observer->Add(1000));
  EXPECT_EQ(Power(), Tuning<HallTuning>()->HallSpeedMax);
  EXPECT_FALSE(observer->Add(1));
}

TEST_F(HallSpeedTest, TheDoubleIncomeTipShowsOnceUnlockedAndThenCoolsDown) {
  Tuned().ADDSTipShowQueueCount = 0;
  driver.Tap("FBtn_Speed");
  driver.Expect("hidden FBtn_Double/Tip");

  Build("Outside_Sign");
  driver.Tap("FBtn_Speed");
  driver.Until("visible FBtn_Double/Tip", 1);
  driver.Until("hidden FBtn_Double/Tip");
  driver.Tap("FBtn_Speed");
  driver.Wait(1);
  driver.Expect("hidden FBtn_Double/Tip");
}

}  // namespace
