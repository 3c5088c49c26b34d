/*
 * Drives the leaflet stock through FlyerObserver on the game clock and reads the result back from
 * the bag. Set-up shortens the recovery interval to ten seconds, then fills the stock, so each
 * test begins with nothing to recover and creates its own shortage. From there leaflets are spent
 * or time is skipped, and the count is compared with the full amount.
 */
#include "hall/model/FlyerObserver.h"

#include "core/MEventCentre.h"
#include "core/TimerMgr.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/model/AffectUserData.h"
#include "progression/model/ActionCondDataHelper.h"
#include "support/GameTest.h"

namespace {

class Leaflets : public GameTest {
 protected:
  static constexpr int kInterval = 10;

  void SetUp() override {
    GameTest::SetUp();
    observer = GameObserverMgr::Instance()->Get<FlyerObserver>();
    observer->ForceChangeFlyerCD(kInterval);
    full = observer->maxRecoverAmount();
    observer->ForceSetFlyerAmount(full);
  }

  static int64_t Held() { return Bag::GetGoods(GoodsID::ID_Leaflet)->Count(); }

  Shared<FlyerObserver> observer;
  int64_t full = 0;
};

TEST_F(Leaflets, OneGrowsBackAWholeIntervalAfterTheStockLeftTheMaximum) {
  // These five seconds pass at full stock and must earn nothing. If they counted, the leaflet
  // would be back five seconds after the release, within the 8.5 s wait below.
  driver.Wait(kInterval / 2);
  EXPECT_TRUE(observer->ReleaseFlyer(1));
  EXPECT_EQ(ActionCondDataHelper::totalDistributFlyerCount.Get(), 1);
  driver.Wait(kInterval - 1.5);
  EXPECT_EQ(Held(), full - 1);
  driver.Expect("visible FBtn_Flyer.m_KVTxt_FlyerRecoveryCD");
  driver.Wait(3.5);
  driver.Expect(fmt::format("text FBtn_Flyer == \"{0}/{0}\"", full));
}

TEST_F(Leaflets, TimeAwayCountsInWholeIntervalsUpToTheMaximum) {
  observer->ForceSetFlyerAmount(full - 5);
  // 25 s hold two whole intervals, so five missing become three. The odd five seconds are dropped:
  // the next leaflet again needs a full interval.
  driver.Away(2.5 * kInterval);
  MEventCentre::Broadcast(MEventType::OnGameInited_NoArgs);
  EXPECT_EQ(Held(), full - 3);
  EXPECT_EQ(observer->GetRecoverFlyerNeedCD(), kInterval);

  driver.Away(10 * kInterval);
  driver.Wait(1.1);
  EXPECT_EQ(Held(), full);
  EXPECT_FALSE(TimerMgr::Instance()->IsRunning("FlyerObserver"));

  // With the stock full the timer has stopped, so a raised limit has to set recovery going again.
  GameDataMgr::_AffectUserData()->SetAddLeafletLimit(GameDataMgr::_AffectUserData()->addLeafletLimit() + 1);
  driver.Wait(kInterval + 1);
  EXPECT_EQ(Held(), full + 1);
}

TEST_F(Leaflets, TooFewAreNotSpentAndTooManyAreNotStored) {
  observer->ForceSetFlyerAmount(1);
  EXPECT_FALSE(observer->ReleaseFlyer(2));
  EXPECT_EQ(Held(), 1);
  EXPECT_EQ(ActionCondDataHelper::totalDistributFlyerCount.Get(), 0);

  const int64_t limit = Bag::GetGoods(GoodsID::ID_Leaflet)->TotalStoreCount();
  // One is already held, so not all of these fit, yet the call succeeds and fills up to the limit.
  // Only an addition of which nothing fits is refused.
  EXPECT_TRUE(observer->AddFlyer(limit));
  EXPECT_EQ(Held(), limit);
  EXPECT_FALSE(observer->AddFlyer(1));
}

TEST_F(Leaflets, AnIntervalOfZeroCountsAsOneSecond) {
  observer->ForceChangeFlyerCD(0);
  observer->ReleaseFlyer(2);
  driver.Wait(3.5);
  EXPECT_EQ(Held(), full);
}

}  // namespace
