/*
 * Tests how draws turn into guides and fragments, how the pity counter steers them, and what the
 * hire, convert and details popups do to the bag. The model tests call TGRecruit directly, while
 * the popup tests set amounts in the bag, tap buttons through the driver and read the bag again.
 * Several tests edit the loaded config tables in place, which works because each test has its own
 * process.
 */
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/draws/LuckyDrawCfgs.h"
#include "data/draws/LuckyDrawUserData.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "drive/BagSetUp.h"
#include "support/GameTest.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRecruit.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideTuning.h"
#include "tourguides/screens/Pop_TGDetails.h"
#include "tourguides/screens/Pop_TGHire.h"
#include "ui/screens/PopMgr.h"

namespace {

class RecruitingTest : public GameTest {
 protected:
  static Shared<LuckyDrawAward> Award(const std::string& goodsId, int64_t count) {
    auto award = MakeShared<LuckyDrawAward>();
    award->Type = "Goods";
    award->GoodsID = goodsId;
    award->GoodsCount = count;
    return award;
  }
  static int64_t Held(const std::string& goodsId) { return Bag::GetGoods(goodsId)->Count(); }
  static void SetHeld(const std::string& goodsId, int64_t amount) { BagSetUp::SetAmount(goodsId, amount); }
  // Empties the shared tables themselves, so no pool can yield an award for the rest of the
  // process.
  static void EmptyPools() {
    for (const auto& pool : GameDataMgr::LuckyDrawCfgs()->datas) pool->Award.clear();
  }
};

TEST_F(RecruitingTest, TheFirstCopyOfANewGuideRecruitsItAndTheRestAreFragments) {
  // Five awards cover the five outcomes: a new guide, the same guide again, a guide already held,
  // universal fragments, and money, which is not a fragment at all.
  const TGRecruit::Awards awards{Award("goods_guide_TG1002", 10), Award("goods_guide_TG1002", 10),
                                 Award("goods_guide_TG2001", 10), Award("goods_guide_OmnipotentTG1", 5),
                                 Award(GoodsID::ID_Money, 100)};
  // Has to exist before Classify runs, since the money award makes it log an error line. The test
  // also fails if that line does not come.
  ExpectedError stray("招聘导游招到了非导游碎片的物品");
  const auto results = TGRecruit::Classify(awards);
  // The money award is dropped, which leaves four of five. The check is an ASSERT because the
  // lines below index into the results.
  ASSERT_EQ(results.size(), 4u);
  EXPECT_TRUE(results[0].m_IsTG);
  EXPECT_EQ(results[0].m_ID, "TG1002");
  EXPECT_FALSE(results[1].m_IsTG) << "a second copy in the same batch";
  EXPECT_FALSE(results[2].m_IsTG) << "the default guide is recruited already";
  EXPECT_TRUE(results[3].m_IsOmnipotent);

  const int64_t money = Bag::Money()->Count();
  TGRecruit::Grant(results);
  EXPECT_EQ(GameDataMgr::_TGUserData()->GetTGLv("TG1002"), 1);
  // Two copies of 10 fragments came in. The first became the guide at level 1, and the second went
  // into the bag.
  EXPECT_EQ(Held("goods_guide_TG1002"), 10) << "only the second copy stays as fragments";
  EXPECT_EQ(Held("goods_guide_TG2001"), 10);
  EXPECT_EQ(Held("goods_guide_OmnipotentTG1"), 5);
  EXPECT_EQ(Bag::Money()->Count(), money);
}

TEST_F(RecruitingTest, ThePityCounterSendsTheBestPoolWhenItIsDueAndStartsAgain) {
  const auto pity = GameDataMgr::_LuckyDrawUserData();
  // Brings the counter exactly to its threshold, so the next draw without a fixed award must come
  // from the TGFinal pool and set the counter back to 0.
  for (int i = 0; i < Tuning<TourGuideTuning>()->TGXRecruitCanBest; ++i) pity->AddKeepRecruitBadTGCount();
  const auto award = TGRecruit::DrawSolo("");
  ASSERT_TRUE(award);
  EXPECT_TRUE(GameDataMgr::LuckyDrawCfgs()->CheckLuckyDrawTypeHaveAward(ELuckyDrawType::TGFinal, award->GoodsID));
  EXPECT_EQ(pity->keepRecruitBadTGCount(), 0);

  // A draw with a fixed award skips the pools' chance but still moves the counter, here from 0 to
  // 1.
  const auto fixed = TGRecruit::DrawSolo("TGSolo_TG1001");
  EXPECT_EQ(fixed->GoodsID, "goods_guide_TG1001");
  EXPECT_EQ(pity->keepRecruitBadTGCount(), 1);
}

// A draw that brings nothing would keep the diamonds and leave the popup with nothing to show.
TEST_F(RecruitingTest, ADrawThatBringsNothingGivesThePriceBackAndReturnsToTheStart) {
  // The price and award of a single draw follow from this count, so a draw that brings nothing
  // must not move it. Starting at ten gives the last check a number to compare with.
  GameDataMgr::_TGUserData()->AddTGSoloRecruitCount(10);
  EmptyPools();
  SetHeld(GoodsID::ID_Diamond, 2000);
  Pop_TGHire::Open();
  // The second round also shows that the popup takes a new draw after one that brought nothing.
  for (const char* button : {"Pop_TGHire.m_UIBtn_Solo", "Pop_TGHire.m_UIBtn_More"}) {
    driver.Tap(button);
    driver.Wait(0.5);
    EXPECT_EQ(Held(GoodsID::ID_Diamond), 2000) << button;
    driver.Expect("Pop_TGHire.m_RecruitStatus == None");
    driver.Expect("hidden Pop_NewTGInfo");
  }
  EXPECT_EQ(GameDataMgr::_TGUserData()->soloRecruitCount(), 10);
  driver.Tap("Pop_TGHire.m_UIBtn_Close");
  driver.Until("hidden Pop_TGHire", 1);
}

TEST_F(RecruitingTest, TooFewDiamondsChangeNothing) {
  GameDataMgr::_TGUserData()->AddTGSoloRecruitCount(10);
  // The test relies on 50 being less than either button's price.
  SetHeld(GoodsID::ID_Diamond, 50);
  Pop_TGHire::Open();
  driver.Tap("Pop_TGHire.m_UIBtn_More");
  driver.Tap("Pop_TGHire.m_UIBtn_Solo");
  EXPECT_EQ(Held(GoodsID::ID_Diamond), 50);
  driver.Expect("Pop_TGHire.m_RecruitStatus == None");
  EXPECT_EQ(GameDataMgr::_LuckyDrawUserData()->keepRecruitBadTGCount(), 0);
}

// Converting spends the universal fragments first; when the bag refuses the guide's own, they come back.
TEST_F(RecruitingTest, ConvertingMovesNoMoreThanIsMissingAndRefundsARefusedAdd) {
  // The guide's fragments may be limited in the bag (0: no limit).
  struct Case {
    int64_t universal, limit, left, fragments;
  };
  // The guide lacks 10 fragments. With 3 universal ones all 3 are converted, and with 15 only 10
  // are, leaving 5. Under a bag limit of 2, an add of 7 is refused whole rather than cut to 2, so
  // all 7 come back.
  for (const auto& [universal, limit, left, fragments] : {Case{3, 0, 0, 3}, Case{15, 0, 5, 10}, Case{7, 2, 7, 0}}) {
    SetHeld("goods_guide_OmnipotentTG2", universal);
    SetHeld("goods_guide_TG2001", 0);
    // Written on each pass, since the table keeps the limit of the pass before.
    GameDataMgr::InBagItemCfgs()->GetDataById("goods_guide_TG2001")->TotalCount = limit;
    Pop_TGConvert::Open({GoodsItem("goods_guide_OmnipotentTG2", universal), GoodsItem("goods_guide_TG2001", 10)});
    driver.Tap("Pop_TGConvert.m_UIBtn_Convert");
    driver.Until("hidden Pop_TGConvert", 1);
    EXPECT_EQ(Held("goods_guide_OmnipotentTG2"), left) << universal << " " << limit;
    EXPECT_EQ(Held("goods_guide_TG2001"), fragments) << universal << " " << limit;
  }
}

// An ad tops up the experience books from a share of them, and then levels the guide up with the rest.
TEST_F(RecruitingTest, AnAdFillsTheBooksFromItsShareUpwards) {
  const auto guide = GameDataMgr::TGCfgs()->GetConfig("TG2001");
  const auto next = guide->GetCfgByLevel(2);
  // Sets the numbers that the cases below depend on: level 2 costs 100 books, and the ad is
  // offered from 80.
  next->VideoFixCoin = 80;
  next->ExpCount = 100;
  // The button shows from 80 up to 99. At 79 there are too few books for the ad, and at 100 the
  // level can be paid for without it.
  for (const auto& [held, shown] : {std::pair{79, false}, {80, true}, {99, true}, {100, false}}) {
    SetHeld(GoodsID::ID_TGEXP, held);
    Pop_TGDetails::Open(Pop_TGDetailsOpenArgs{guide});
    driver.Expect(shown ? "visible Pop_TGDetails.m_UIBtn_ADFill" : "hidden Pop_TGDetails.m_UIBtn_ADFill");
    driver.Tap("Pop_TGDetails.m_UIBtn_Close");
    driver.Wait(0.3);
  }
  // With 90 books the ad adds the missing 10, and the level-up then spends all 100, hence the 0 at
  // the end.
  SetHeld(GoodsID::ID_TGEXP, 90);
  Pop_TGDetails::Open(Pop_TGDetailsOpenArgs{guide});
  driver.Tap("Pop_TGDetails.m_UIBtn_ADFill");
  // Waiting for the card to appear comes first, because "hidden" would already hold before it
  // opens.
  driver.Until("visible LocalAdCard");
  driver.Until("hidden LocalAdCard");
  driver.Wait(0.3);
  EXPECT_EQ(GameDataMgr::_TGUserData()->GetTGLv("TG2001"), 2);
  EXPECT_EQ(Held(GoodsID::ID_TGEXP), 0);
}

}  // namespace
