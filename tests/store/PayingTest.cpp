/*
 * Checks that a purchase takes all of its costs or none, while ConsumeHelper settles costs one at
 * a time. Both tests of Purchase pass a claim, a callback that has to succeed before anything is
 * paid. Each test starts with 100 money and 100 diamonds and compares what is held afterwards.
 */
#include "data/goods/Bag.h"
#include "drive/BagSetUp.h"
#include "store/model/ConsumeHelper.h"
#include "store/model/PayHelper.h"
#include "support/GameTest.h"
#include "support/TestSupport.h"

using namespace GoodsID;

namespace {

class PayingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (const char* id : {ID_Money, ID_Diamond}) {
      // Takes out whatever a new player starts with, so that the 100 added next is the exact
      // amount.
      BagSetUp::Release(Bag::GetGoods(id), Bag::GetGoods(id)->Count());
      BagSetUp::Add(Bag::GetGoods(id), 100);
    }
  }

  static std::pair<int64_t, int64_t> Held() { return {Bag::Money()->Count(), Bag::Diamond()->Count()}; }
};

TEST_F(PayingTest, APurchasePaysEverythingOrNothing) {
  int claims = 0;
  const auto agree = [&] { return ++claims > 0; };
  const auto before = Held();
  Condition unmet;
  unmet.Type = EConditionType::NeedTravelAgencyLv;
  unmet.Value = {"9"};

  EXPECT_FALSE(PayHelper::Purchase({{ID_Money, 50}, {ID_Diamond, 1234667}}, agree));
  // The popup text names the shortage, not the price: 1234667 - 100 = 1234567.
  driver.Until("text UIFloatText contains 1234567", 1);
  // Costs of the same goods are added up first. Each 60 could be paid from 100, but 120 cannot.
  EXPECT_FALSE(PayHelper::Purchase({{ID_Money, 60}, {ID_Money, 60}}, agree));
  EXPECT_FALSE(PayHelper::Purchase({GoodsItem(ID_Money, 1)}, {unmet}, agree));
  EXPECT_FALSE(PayHelper::Purchase(GoodsItem(ID_Money, 1), [] { return false; }));
  // The claim runs only after costs and conditions have passed, so none of the refused purchases
  // reached it.
  EXPECT_EQ(claims, 0);
  EXPECT_EQ(Held(), before);

  // An empty list of costs is a valid purchase: it pays nothing and still runs the claim.
  EXPECT_TRUE(PayHelper::Purchase(std::vector<GoodsItem>(), agree));
  EXPECT_TRUE(PayHelper::Purchase({{ID_Money, 60}, {ID_Diamond, 1}, {ID_Money, 40}}, agree));
  EXPECT_EQ(claims, 2);
  EXPECT_EQ(Held(), std::make_pair(int64_t{0}, int64_t{99}));
}

TEST_F(PayingTest, APurchaseFailsWholeWhenItsClaimSpentTheMoney) {
  const ExpectedError error("实际支付时无法完成操作");
  EXPECT_FALSE(
      PayHelper::Purchase({{ID_Diamond, 10}, {ID_Money, 80}}, [] { return BagSetUp::Release(Bag::Money(), 50); }));
  EXPECT_EQ(Held(), std::make_pair(int64_t{50}, int64_t{100}));
}

TEST_F(PayingTest, CostsAreCheckedPaidAndWordedOneByOne) {
  const std::vector<GoodsItem> costs = {{ID_Diamond, 130}, {ID_Money, 70}};
  std::vector<GoodsItem> unmet;
  EXPECT_FALSE(ConsumeHelper::CheckConsume(costs, unmet));
  ASSERT_EQ(unmet.size(), 1u);
  EXPECT_EQ(unmet[0].GoodsID, ID_Diamond);
  // The given text comes back unchanged because 70 money is covered by the 100 held.
  EXPECT_EQ(ConsumeHelper::ConvertToString(costs[1], "covered"), "covered");
  EXPECT_TRUE(ConsumeHelper::ConvertToString2(costs).at(0).ends_with("<color=#E85C95>130</color>"));
  EXPECT_TRUE(ConsumeHelper::ConvertToString2(costs).at(1).ends_with("<color=#FFFFFF>70</color>"));

  std::vector<PayConsumeResult> results;
  // Unlike a purchase, this pays what it can: the diamonds fall short by 30 and stay at 100, while
  // the 70 money is taken.
  EXPECT_FALSE(ConsumeHelper::PayConsomes(costs, results));
  EXPECT_EQ(results.at(0).NeedCount, 30);
  EXPECT_EQ(Held(), std::make_pair(int64_t{30}, int64_t{100}));
}

}  // namespace
