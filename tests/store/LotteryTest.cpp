/*
 * Checks how free lottery draws recover over time and how the lottery popup spends draws and pays
 * prizes. The recovery tests need no screen: they set the daily record, create an
 * ADLotteryObserver and move the clock. The popup tests tap through whole draws and compare the
 * bag and the daily record before and after. All of them read the same record through Record.
 */
#include "core/JsonUtil.h"
#include "core/TimeHelper.h"
#include "data/daily/DailyUserData.h"
#include "data/draws/LotteryDailyUserDataArgs.h"
#include "data/draws/LuckyDrawCfgs.h"
#include "data/goods/Bag.h"
#include "drive/BagSetUp.h"
#include "store/ads/AdsPlayMgr.h"
#include "store/observers/ADLotteryObserver.h"
#include "store/screens/Pop_Lottery.h"
#include "support/GameDataTest.h"
#include "support/GameTest.h"

namespace {

Shared<LotteryDailyUserDataArgs> Record() { return GameDataMgr::_DailyUserData()->Get<LotteryDailyUserDataArgs>(); }

using ADLotteryTest = GameDataTest;

TEST_F(ADLotteryTest, TheTimeAwayIsCreditedInWholeIntervals) {
  struct Case {
    int64_t interval, held, away, heldAfter, nextIn;
  };
  // Being away for 1500 seconds holds two whole intervals of 600, so 2 draws become 4; the next
  // wait is a full 600, not the 300 left over. From 4 draws two intervals reach only the limit of
  // 5. After 100 seconds nothing is credited and 500 remain. A last recovery in the future credits
  // nothing and starts a full interval. An interval of 0 counts as one second.
  for (const Case& each : {Case{600, 2, 1500, 4, 600},
                           {600, 4, 1300, 5, 600},
                           {600, 2, 100, 2, 500},
                           {600, 2, -900, 2, 600},
                           {0, 2, 2, 4, 1}}) {
    Tune(fmt::format(R"({{"ADLotteryLimit": 5, "ADLotteryRecovIntv": {}}})", each.interval));
    Record()->SetADLotteryCount(each.held);
    Record()->SetLastRecovADLotteryTime(TimeHelper::GetServerTime() - each.away);
    // The time away is credited while the observer is created, so the settings and the record have
    // to be ready before this line.
    const auto observer = MakeShared<ADLotteryObserver>();
    EXPECT_EQ(Record()->adLotteryCount(), each.heldAfter) << each.away;
    EXPECT_EQ(observer->GetRecoverADLotteryNeedCD(), each.nextIn) << each.away;
    observer->Shutdown();
  }
}

// The interval is longer than 3000 seconds and at most 3605. Had it begun with the observer, the
// 6000 seconds up to the first check would already have brought the draw back.
TEST_F(ADLotteryTest, TheFirstIntervalStartsWhenADrawIsSpent) {
  const auto observer = MakeShared<ADLotteryObserver>();
  PassTime(3000);
  ASSERT_TRUE(observer->ReleaseADLottery(1));
  PassTime(3000);
  EXPECT_EQ(Record()->adLotteryCount(), 2);
  PassTime(605);
  EXPECT_EQ(Record()->adLotteryCount(), 3);
}

class LotteryTest : public GameTest {
 protected:
  // Leaves one prize in the pools: 7 contracts.
  void RigThePools() {
    const auto prize = MakeShared<LuckyDrawAward>();
    JsonUtil::Read(R"({"Type": "Goods", "GoodsID": "goods_contract", "GoodsCount": 7, "Weight": 1})", ValueOf(*prize));
    // All pools share this one prize, so whichever pool a draw uses, each card holds 7 contracts.
    for (const auto& pool : GameDataMgr::LuckyDrawCfgs()->datas) pool->Award = {prize};
  }
  // Draws by ticket, picks the third card and returns once its prize can be taken.
  void DrawAndPick() {
    driver.Tap("Pop_Lottery/Draw");
    driver.Until("visible Pop_Lottery/Prompt");
    driver.Tap("Pop_Lottery/Back[2]");
    driver.Until("visible Pop_Lottery/Take");
  }
};

TEST_F(LotteryTest, EachCardPaysOnce) {
  RigThePools();
  AdsPlayMgr::Instance()->AdFree = true;
  BagSetUp::Add(Bag::Ticket(), 8);
  const int64_t before = Bag::Contract()->Count();
  Pop_Lottery::Open();

  DrawAndPick();
  // After the first Take, the second tap and TakeAll must find nothing left to pay, so the bag
  // gains only 7.
  for (const char* button : {"Pop_Lottery/Take", "Pop_Lottery/Take", "Pop_Lottery/TakeAll"}) driver.Tap(button);
  driver.Tap("Pop_AwardGetTip/Collect");
  EXPECT_EQ(Bag::Contract()->Count(), before + 7);

  DrawAndPick();
  // TakeAll pays all three cards, 3 x 7 = 21, once for the two taps. With the 7 from before that
  // makes 28.
  for (int i = 0; i < 2; ++i) driver.Tap("Pop_Lottery/TakeAll");
  driver.Until("text Pop_AwardGetTip contains 21");
  EXPECT_EQ(Bag::Contract()->Count(), before + 28);
}

TEST_F(LotteryTest, ADrawWithoutPrizesIsGivenBack) {
  const ExpectedError error("gave no prize");
  // Empties the pools so that both the ticket draw and the free draw fail. The ticket, the draw
  // count and the free draws must all end as they began.
  for (const auto& pool : GameDataMgr::LuckyDrawCfgs()->datas) pool->Award.clear();
  AdsPlayMgr::Instance()->AdFree = true;
  BagSetUp::Add(Bag::Ticket(), 3);
  const int64_t tickets = Bag::Ticket()->Count();
  Pop_Lottery::Open();
  driver.Tap("Pop_Lottery/Draw");
  driver.Tap("Pop_Lottery/FreeDraw");
  driver.Wait(0.5);
  EXPECT_EQ(Bag::Ticket()->Count(), tickets);
  EXPECT_EQ(Record()->lotteryCount(), 0);
  EXPECT_EQ(Record()->adLotteryCount(), 3);
  driver.Tap("Pop_Lottery/Close");
}

TEST_F(LotteryTest, AnAdThatOutlastsTheMachineSpendsNoDraw) {
  const auto popup = Pop_Lottery::Open();
  driver.Wait(1);
  driver.Tap("Pop_Lottery/FreeDraw");
  driver.Until("visible LocalAdCard");
  // Closes the lottery while the ad is still running. The ad then ends without a popup to draw in,
  // so all 3 free draws remain.
  popup->Close();
  driver.Wait(4);
  EXPECT_EQ(Record()->adLotteryCount(), 3);
}

}  // namespace
