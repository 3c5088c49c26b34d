/*
 * Checks the hall's speed button: what a hold costs in power, what it does to the time scale and
 * the camera's filters, and how power recovers over time away. Input goes through the driver or
 * straight to the button singleton, and results are read from GameAccel, the hall's user data and
 * the camera node. Tests that change the tuning do so before the call or tap that depends on it.
 */
#include "core/GameAccel.h"
#include "data/observers/GameObserverMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenFilter.h"
#include "hall/hud/FBtn_Speed.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewHallUserData.h"
#include "hall/observers/HallSpeedPowerObserver.h"
#include "support/HallTest.h"
#include "ui/UIMgr.h"

namespace {

using HallSpeedTest = HallTest;

float Power() { return GameDataMgr::_ViewHallUserData()->curSpeedPower(); }

TEST_F(HallSpeedTest, HoldingSpendsPowerWhichComesBack) {
  const float full = Power();
  driver.Hold("FBtn_Speed", 2);
  driver.Step(2);
  // A hold of 2 costs about 2 units, with 0.4 either way allowed.
  EXPECT_NEAR(Power(), full - 2, 0.4f);
  EXPECT_EQ(GameAccel::travelHallTimeScale(), 1);
  // The comparison is exact, so recovery has to end on the very value it started from; stopping
  // short or overshooting would let the wait run out.
  driver.Until([&] { return Power() == full; });
}

// The button's template gives the effects their values; the filters come once and go with the release.
TEST_F(HallSpeedTest, AHoldShowsBothScreenEffectsOfTheTemplateOnceAndTheReleaseRemovesThem) {
  const Ref<Node> camera = UIMgr::Instance()->uiCamera->node();
  EXPECT_TRUE(ScreenFilter::OfMainCamera().empty());
  FBtn_Speed::Instance()->OnDownButton();
  driver.Step();
  const Ref<FlashWhiteFilter> flash = camera->GetComponent<FlashWhiteFilter>();
  const Ref<DistortionFilter> distortion = camera->GetComponent<DistortionFilter>();
  ASSERT_TRUE(flash && distortion);
  const FlashWhiteFXData& flashData = FBtn_Speed::Instance()->screenFXAsset.m_FlashWhiteFX;
  const DistortionFXData& distortionData = FBtn_Speed::Instance()->screenFXAsset.m_DistortionFX;
  EXPECT_EQ(flash->shader.Program(), FlashWhiteFilter::kProgram);
  EXPECT_EQ(flash->intensity, flashData.m_FlashWhiteIntensity);
  EXPECT_NE(flash->intensity, FlashWhiteFXData().m_FlashWhiteIntensity);  // The template's own.
  EXPECT_EQ(distortion->shader.Program(), DistortionFilter::kProgram);
  EXPECT_EQ(distortion->distance, distortionData.m_DistortionDistance);
  EXPECT_TRUE(distortion->autoAnimatedNear);
  driver.Step(10);
  // The same component after ten more steps shows that a continued hold keeps its filter and does
  // not add one per frame.
  EXPECT_EQ(camera->GetComponent<FlashWhiteFilter>(), flash);
  EXPECT_EQ(camera->GetComponents<DistortionFilter>().size(), 1u);

  FBtn_Speed::Instance()->UpButton();
  // Both references go empty once their components are destroyed, so this tells removal from mere
  // switching off. No step lies between, so the release itself must do it.
  EXPECT_FALSE(flash || distortion);
  EXPECT_FALSE(UIMgr::Instance()->m_IsShowScreenFX);
}

TEST_F(HallSpeedTest, LeavingTheHallEndsAHoldButLeavesAnotherFactorAlone) {
  FBtn_Speed::Instance()->OnDownButton();
  driver.Step(2);
  EXPECT_EQ(GameAccel::travelHallTimeScale(), Tuning<HallTuning>()->TravelHallSpeed);
  BaseSceneNode::FocusView(EGameView::View_Main);
  EXPECT_EQ(GameAccel::travelHallTimeScale(), 1);

  driver.Step();
  BaseSceneNode::FocusView(EGameView::View_Hall);
  // Nobody holds the button this time and the factor was set from elsewhere, so leaving the hall
  // must not reset it to 1.
  GameAccel::SetTravelHallTimeScale(2);
  BaseSceneNode::FocusView(EGameView::View_Main);
  EXPECT_EQ(GameAccel::travelHallTimeScale(), 2);
}

TEST_F(HallSpeedTest, TimeAwayCountsInWholeStepsAndTheRestIsDropped) {
  Tuned().HallSpeedAddIntv = 60;
  Tuned().HallSpeedPerAddNum = 1;
  GameDataMgr::_ViewHallUserData()->SetSpeedPower(0);
  GameDataMgr::_ViewHallUserData()->SetLastSpeedPowerTime(TimeHelper::GetServerTime() - 150);
  // The observer settles the time away as it is made, so tuning, power and timestamp must be set
  // before it. With 150 seconds at 60 a step, 150 / 60 gives 2 whole steps and 2 power; the other
  // 30 seconds are dropped, so the countdown starts at a full 60.
  const auto observer = MakeShared<HallSpeedPowerObserver>();
  EXPECT_EQ(Power(), 2);
  EXPECT_EQ(observer->GetRecoverNeedCD(), 60);
  // Asking for 3 with 2 in store is refused, while adding 1000 is accepted and cut to the maximum.
  // Once full, even adding 1 returns false.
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
  // The previous tap brought the tip up within a second, so a second without it is enough to show
  // the cooldown.
  driver.Wait(1);
  driver.Expect("hidden FBtn_Double/Tip");
}

}  // namespace
