/*
 * Checks the rules for changing amounts in the bag, and the payments, awards and souvenirs that
 * build on them, against a small table of four goods. A listener notes announced changes as "id
 * before>after", so a refused change shows by its absence from that list. Some tests save and
 * reload to see that the result reached the record.
 */
#include "data/goods/Bag.h"

#include "core/MEventCentre.h"
#include "core/MathTools.h"
#include "data/DataEvents.h"
#include "data/goods/AwardHelper.h"
#include "data/goods/InBagItemUserData.h"
#include "data/goods/Purse.h"
#include "data/player/TempUserData.h"
#include "data/souvenirs/SouvenirUserData.h"
#include "drive/BagSetUp.h"
#include "support/GameDataTest.h"

namespace {

using testing::ElementsAre;

class BagTest : public GameDataTest {
 protected:
  void SetUpTables() override {
    // Crate starts two short of its limit of ten, so adding 3 is refused and adding 2 fits.
    ReplaceTable("InBagItemCfgs", R"([
        {"ID": "goods_money", "ItemType": "Currency", "DefaultAmount": 500},
        {"ID": "stone", "ItemType": "Materials", "NameID": "Stone", "IconResName": "Rock", "DefaultAmount": 10},
        {"ID": "crate", "DefaultAmount": 8, "TotalCount": 10},
        {"ID": "shell", "ItemType": "Trinket"}])");
    MEventCentre::AddListener<OnBagGoodsItemCountChangedArgs>(
        MEventType::OnBagGoodsItemCountChangedArgs,
        [](const auto& change) { changes.push_back(fmt::format("{} {}>{}", change.id, change.pre, change.now)); });
  }

  static Shared<InBagItemUserData> Record() { return GameDataMgr::_InBagItemUserData(); }
  static int64_t Earned() { return GameDataMgr::_TempUserData()->GetLong("TotalEarnMoney"); }
  // Static because the listener above captures nothing and could not reach a member of the fixture
  // object.
  static inline std::vector<std::string> changes;
};

TEST_F(BagTest, MoneyStartsAtItsDefaultAndOnlyGainsCountAsEarned) {
  EXPECT_EQ(Bag::Money()->Count(), 500);
  EXPECT_EQ(Earned(), 500);
  EXPECT_TRUE(BagSetUp::Release(Bag::Money(), 200));
  EXPECT_TRUE(BagSetUp::AddItem("goods_money", 100));
  // The sign is dropped, so adding -5 gives 5. Earned is then 500 + 100 + 5 = 605, and the 200
  // released are not taken off it.
  EXPECT_TRUE(BagSetUp::Add(Bag::Money(), -5));
  EXPECT_THAT(changes, ElementsAre("goods_money 500>300", "goods_money 300>400", "goods_money 400>405"));
  SaveAndReload();
  EXPECT_EQ(Bag::Money()->Count(), 405);
  EXPECT_EQ(Earned(), 605);
}

TEST_F(BagTest, AChangePastALimitIsRefusedWhole) {
  const auto crate = Bag::GetGoods("crate");
  EXPECT_FALSE(BagSetUp::Add(crate, 3));
  EXPECT_FALSE(BagSetUp::Release(crate, 9));
  EXPECT_FALSE(BagSetUp::AddItem("crate", 3));
  EXPECT_FALSE(BagSetUp::ReleaseItem("crate", 9));
  // The sum would overflow. The call returns true, yet the list below holds no change of money.
  EXPECT_TRUE(BagSetUp::Add(Bag::Money(), std::numeric_limits<int64_t>::max()));
  const ExpectedError low("物品数量不能低于0"), high("物品数量不能高于存储上限");
  EXPECT_FALSE(BagSetUp::SetAmount("crate", -1));
  EXPECT_FALSE(BagSetUp::SetAmount("crate", 11));
  EXPECT_TRUE(BagSetUp::Add(crate, 2));
  EXPECT_TRUE(BagSetUp::SetDefault(crate));
  EXPECT_THAT(changes, ElementsAre("crate 8>10", "crate 10>8"));
}

TEST_F(BagTest, AnUnchangedAmountIsSavedAndAnnouncedByEachOperationsRule) {
  const auto stone = Bag::GetGoods("stone");
  // Cleared first, so that the flag shows what the calls below do. Adding 0 leaves it clear, while
  // setting the same amount raises it.
  Record()->NeedSaveFlag = false;
  EXPECT_TRUE(BagSetUp::AddItem("stone", 0));
  EXPECT_FALSE(Record()->NeedSaveFlag);
  EXPECT_TRUE(BagSetUp::Set(stone, 10, MathOperator::SetValue));
  EXPECT_TRUE(Record()->NeedSaveFlag);
  EXPECT_TRUE(BagSetUp::SetAmount("stone", 10));
  EXPECT_THAT(changes, ElementsAre("stone 10>10"));
}

TEST_F(BagTest, APriceIsPaidWholeOrNotAtAll) {
  std::string shortId;
  int64_t shortfall = 0;
  EXPECT_FALSE(Record()->CheckConsum("stone", 30, shortfall));
  EXPECT_EQ(shortfall, 20);
  EXPECT_THAT(Record()->GetGoodsNotEnoughTip("stone", 20), testing::ContainsRegex("Rock.*20.*Stone"));

  // Entries for the same goods are added up before anything is taken: 6 + 6 is 2 more than the 10
  // held, so the crate is not taken either. A price that fits is then taken entry by entry.
  EXPECT_FALSE(BagSetUp::ReleaseItem({{"stone", 6}, {"crate", 1}, {"stone", 6}}, shortId, shortfall));
  EXPECT_EQ(shortId, "stone");
  EXPECT_EQ(shortfall, 2);
  const PayResult refused = Purse::Pay({{"stone", 6}, {"crate", 1}, {"stone", 6}});
  EXPECT_EQ(refused.reason, Record()->GetGoodsNotEnoughTip("stone", 2));
  EXPECT_TRUE(BagSetUp::ReleaseItem({{"stone", 6}, {"stone", 4}}, shortId, shortfall));
  EXPECT_THAT(changes, ElementsAre("stone 10>4", "stone 4>0"));
}

TEST_F(BagTest, AFullBagRefusesNewGoods) {
  // Called for its effect, not its result: stone has to be in the bag before it fills, or the last
  // add would be refused like the crate's.
  Goods("stone");
  BagSetUp::Fill();
  const ExpectedError full("背包空间已达到上限");
  EXPECT_FALSE(BagSetUp::Add(Bag::GetGoods("crate"), 1));
  EXPECT_EQ(Goods("crate"), 0);
  EXPECT_TRUE(BagSetUp::Add(Bag::GetGoods("stone"), 1));
}

TEST_F(BagTest, AwardsGoOnAfterARefusal) {
  const ExpectedError unknown("id为:nothing");
  EXPECT_FALSE(AwardHelper::GetAwards({}));
  EXPECT_FALSE(AwardHelper::GetAwards({{"nothing", 1}, {"crate", 3}}));
  // One award that goes through is enough for true. The -2 counts as 2, the 0 changes nothing, and
  // 3 more crates would pass the limit.
  EXPECT_TRUE(AwardHelper::GetAwards({{"stone", 1}, {"stone", -2}, {"stone", 0}, {"crate", 3}}));
  EXPECT_THAT(changes, ElementsAre("stone 10>11", "stone 11>13"));
  EXPECT_EQ(AwardHelper::GetAwardsMessage({{"stone", 1}, {"goods_money", 5}, {"stone", 2}}),
            "<Sprite=Rock/>+3 <Sprite=Cash_icon/>+5");
}

TEST_F(BagTest, AnUnknownKindStillGetsItsEntry) {
  const ExpectedError kind("unknown ItemType \"Trinket\"");
  EXPECT_EQ(Record()->GetDataById("shell")->bagItemType(), EInBagItemType::Nil);
  EXPECT_THAT(RecordJson("InBagItemUserData"),
              testing::HasSubstr(R"("shell":{"ID":"shell","Amount":null,"BagItemType":0})"));
}

TEST_F(BagTest, ASouvenirPaysOnce) {
  ReplaceTable("SouvenirCfgs",
               R"([{"ID": "A", "GoodsId": "stone", "AwardMoney": 500}, {"ID": "B", "GoodsId": "crate"}])");
  const auto souvenirs = GameDataMgr::_SouvenirUserData();
  // A souvenir counts as owned when its goods are held, and crate would otherwise start at 8.
  SetGoods("crate", 0);
  EXPECT_TRUE(souvenirs->CheckSouvenirIsHave("A"));
  EXPECT_FALSE(souvenirs->CheckSouvenirIsHave("B"));
  EXPECT_FALSE(souvenirs->ClaimsAward("B"));
  EXPECT_FALSE(souvenirs->GetData("B"));
  souvenirs->SetIsADShowCond("A");
  EXPECT_TRUE(souvenirs->ClaimsAward("A"));
  SaveAndReload();
  EXPECT_FALSE(GameDataMgr::_SouvenirUserData()->ClaimsAward("A"));
  EXPECT_TRUE(GameDataMgr::_SouvenirUserData()->IsADShowCond("A"));
  EXPECT_EQ(Goods("goods_money"), 1000);
}

}  // namespace
