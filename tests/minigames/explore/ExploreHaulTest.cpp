/*
 * Moves small hauls of finds into a bag whose goods table gives just the pearl a TotalCount, here
 * 3, and compares what Take returns with what the bag then holds.
 */
#include "minigames/explore/model/ExploreHaul.h"

#include "support/GameDataTest.h"

namespace {

class ExploreHaulTest : public GameDataTest {
 protected:
  void SetUpTables() override {
    ReplaceTable("InBagItemCfgs", R"([{"ID": "goods_money"}, {"ID": "shell"}, {"ID": "pearl", "TotalCount": 3}])");
  }

  static std::string Bag() { return RecordJson("InBagItemUserData"); }
};

TEST_F(ExploreHaulTest, TheFindsAreTakenOnceAndARefusalChangesNothing) {
  const std::string before = Bag();
  ExploreHaul nothing;
  EXPECT_FALSE(nothing.Take(true)) << "nothing was found";
  EXPECT_EQ(Bag(), before);

  ExploreHaul haul({{"shell", 2}, {"pearl", 1}, {"shell", 1}});
  // Passing true doubles the finds: shells end at (2 + 1) * 2 = 6, pearls at 1 * 2 = 2. The two
  // shell finds stay separate entries in goods.
  const ExploreTaking taking = haul.Take(true);
  EXPECT_TRUE(taking);
  EXPECT_EQ(taking.goods.size(), 3);
  EXPECT_EQ(taking.goods.at(1).Count(), 2);
  EXPECT_TRUE(taking.refused.empty());
  EXPECT_EQ(Goods("shell"), 6);
  EXPECT_EQ(Goods("pearl"), 2);

  const std::string taken = Bag();
  const ExploreTaking again = haul.Take(false);
  EXPECT_FALSE(again) << "taken already";
  EXPECT_TRUE(again.goods.empty());
  EXPECT_EQ(Bag(), taken);
}

TEST_F(ExploreHaulTest, AFindTheBagRefusesIsReportedAndTheRestIsTaken) {
  SetGoods("pearl", 2);
  // 2 held + 2 found = 4 exceeds 3, so the pearls are refused whole, not cut to fit.
  const ExploreTaking taking = ExploreHaul({{"pearl", 2}, {"shell", 1}}).Take(false);
  EXPECT_TRUE(taking);
  ASSERT_EQ(taking.refused.size(), 1);
  EXPECT_EQ(taking.refused.front().GoodsID, "pearl");
  EXPECT_EQ(Goods("pearl"), 2);
  EXPECT_EQ(Goods("shell"), 1);
}

}  // namespace
