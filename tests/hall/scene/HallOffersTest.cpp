// What the hall offers in return for an ad.

#include "hall/model/AffectUserData.h"
#include "hall/model/HallRules.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewHallUserData.h"
#include "support/HallTest.h"

namespace {

class HallOffersTest : public HallTest {
 protected:
  // Both waits are bounded: the card has to appear within two seconds of the tap and be gone
  // within five, otherwise the test fails here and not at a later check.
  void WatchAd(const std::string& button) {
    driver.Tap(button);
    driver.Until("visible LocalAdCard", 2);
    driver.Until("hidden LocalAdCard", 5);
  }
};

TEST_F(HallOffersTest, DoubleIncomeRunsDownAndTheDaysGrantsRunOut) {
  // Short enough for the double income to run out while the test waits.
  Tuned().HallDoubleDur = 20;
  // Leaves a single grant for the day, which the first ad uses up.
  DoubleIncome()->ReleaseDoubleTime(DoubleIncome()->RemainADDoubleGiftTime() - 1);
  Build("Outside_Sign");
  driver.Tap("FBtn_Double");
  WatchAd("Pop_CommonSingleAD.m_UIBtn_ADGet");
  driver.Until("visible FBtn_Double/Timer and visible BalloonL/Bunch and hidden Pop_CommonSingleAD", 3);
  const int64_t end = DoubleIncome()->ADDoubleGiftEndTime();

  driver.Tap("FBtn_Double");
  // No grant is left, so this tap must not extend the double time; the end time noted above has to
  // stay the same.
  driver.Tap("Pop_CommonSingleAD.m_UIBtn_ADGet");
  driver.Tap("Pop_CommonSingleAD.m_UIBtn_Close");
  driver.Until("hidden FBtn_Double/Timer and hidden BalloonL/Bunch");
  EXPECT_EQ(DoubleIncome()->ADDoubleGiftEndTime(), end);
}

TEST_F(HallOffersTest, RunningOutOfSpeedPowerOffersARefill) {
  GameDataMgr::_ViewHallUserData()->SetLastSpeedPowerTime(TimeHelper::GetServerTime());
  // So little is left that holding the button for one second uses it up, which brings up the
  // offer.
  GameDataMgr::_ViewHallUserData()->SetSpeedPower(0.5f);
  driver.Hold("FBtn_Speed", 1);
  WatchAd("Pop_CommonSingleAD.m_UIBtn_ADGet");
  driver.Until("hidden Pop_CommonSingleAD", 3);
  EXPECT_EQ(GameDataMgr::_ViewHallUserData()->curSpeedPower(), Tuning<HallTuning>()->HallSpeedMax);
}

TEST_F(HallOffersTest, AnAdDoublesTheOnlineOrders) {
  // Ten orders a second reach the limit of 100 within ten seconds. Doubled by the ad, that makes
  // exactly 200.
  GameDataMgr::_AffectUserData()->SetPerMinOnlineOrder(600);
  GameDataMgr::_AffectUserData()->SetOnlineOrderLimit(100);
  const int64_t before = Money();
  driver.Until("visible OnlineOrder/Orders");
  driver.Tap("OnlineOrder/Orders");
  WatchAd("Pop_GetOnlineOrder.m_UIBtn_ADGet");
  driver.Until("hidden Pop_GetOnlineOrder", 3);
  EXPECT_EQ(Money(), before + 200);
}

}  // namespace
