/*
 * Checks the guides' records in the small world: who is there at the start, when recruiting and
 * levelling are possible, how scores add up, what single draws cost and when a rest ends. The
 * expected numbers come from the tables in SmallWorldTest, so a change there has to be carried
 * over here.
 */
#include "tourguides/model/TGUserData.h"

#include "progression/model/ActionCondDataHelper.h"
#include "support/SmallWorldTest.h"
#include "tourguides/model/TGCfgs.h"

class TGUserDataTest : public SmallWorldTest {
 protected:
  static Shared<TGUserData> Guides() { return GameDataMgr::_TGUserData(); }
};

TEST_F(TGUserDataTest, ANewGameHasEachKnownDefaultGuideOnceAndNoRivals) {
  EXPECT_FALSE(Guides()->GetTGUserData("TG9"));
  EXPECT_EQ(GameDataMgr::TGCfgs()->GetConfig("TG9")->GetMaxLevel(), 0);
  // Only the end of the record is compared. It holds TG1 once, although the defaults name it
  // twice, and nothing for Gone or TG9.
  EXPECT_THAT(RecordJson("TGUserData"),
              testing::EndsWith(R"("m_SoloRecruitCount":0,"m_TGInfoD":{"TG1":{"m_IsNew":true,"m_Lv":1,)"
                                R"("m_TotalExploreCDTime":0,"m_ExploreCDEndTime":0,"m_ID":"TG1"}}})"));
  ExpectedError unknown("未查询到id为:Gone");
  Guides()->SetTGLv("Gone", 1);
}

TEST_F(TGUserDataTest, RecruitingAndLevellingRaiseTheScore) {
  const auto newcomer = GameDataMgr::TGCfgs()->GetConfig("TG2");
  EXPECT_FALSE(newcomer->CheckCanCompound());
  // 500 diamonds is exactly the price in TG2's level 1 row, so this also tests the boundary.
  SetGoods("goods_diamond", 500);
  EXPECT_TRUE(newcomer->CheckCanCompound());
  Guides()->SetTGLv("TG2", 1);
  EXPECT_FALSE(newcomer->CheckCanCompound());
  // TG1 brings 10 + 20 + 30 = 60 and TG2 brings 25.
  EXPECT_EQ(Guides()->GetTotalTGScore(), 85);

  EXPECT_FALSE(Guides()->GetTGUserData("TG1")->CanLvUp());
  // The 11 books are the ExpCount of the level 2 row: a row states what it costs to reach its
  // level.
  SetGoods("goods_guide_EXP", 11);
  EXPECT_TRUE(Guides()->GetTGUserData("TG1")->CanLvUp());
  Guides()->SetTGLv("TG1", 2);

  SaveAndReload();
  EXPECT_FALSE(Guides()->GetTGUserData("TG1")->CanLvUp()) << "there is no level 3";
  // TG1 now counts 100 at level 2, and TG2 still 25.
  EXPECT_EQ(Guides()->GetTotalTGScore(), 125);
  EXPECT_EQ(Guides()->GetRecruitTGNum(), 2);
  // Only TG1's step from 1 to 2 counts as levelling. Recruiting TG2 at level 1 does not.
  EXPECT_EQ(ActionCondDataHelper::totalUpLvTGCount.Get(), 1);
}

TEST_F(TGUserDataTest, ScoresAreRoundedUpInSinglePrecision) {
  const auto hundred = GameDataMgr::TGCfgs()->GetConfig("TG1")->GetCfgByLevel(2);
  // As a float, 1.2 is slightly too large, so 100 times it lands just above 120 and rounds up to
  // 121. With 1.1 the product rounds to exactly 110. Double precision would give 120 for the
  // first. A rate that is no number gives 0.
  for (const auto& [rate, score] : {std::pair{"1.2", 121}, {"1.1", 110}, {"x", 0}}) {
    Tune(fmt::format(R"({{"TGScoreRate": "{}"}})", rate));
    EXPECT_EQ(hundred->GetTGScore(), score) << rate;
  }
}

TEST_F(TGUserDataTest, TheFirstSingleDrawsFollowTheirScript) {
  Tune(R"({"TGRecruitNum": 100, "SoloRecruitTGAndPrice": ["First:", "Second:40", "Broken"]})");
  // An empty price means free. "Broken" has no colon, so the third draw falls back to no fixed
  // award at the usual 100, as does the fourth, which is past the script's end.
  for (const auto& [award, price] : {std::pair{"First", 0}, {"Second", 40}, {"", 100}, {"", 100}}) {
    const auto next = Guides()->GetCurSoloRecruitPriceAndTGDebris();
    EXPECT_EQ(next.awardId, award);
    EXPECT_EQ(next.price, price);
    Guides()->AddTGSoloRecruitCount(1);
  }
}

TEST_F(TGUserDataTest, ARestEndsByItself) {
  const auto guide = Guides()->GetTGUserData("TG1");
  guide->SetExploreCDTotalDur(60);
  guide->SetExploreCDEndTime(Now() + 60);
  int64_t remain = 0, total = 0;
  // After 59 of 60 seconds one is left. The next second ends the rest without any call to clear
  // it, and the total reads 0 again.
  Host::SkipTime(59);
  EXPECT_EQ(guide->GetTGNowStatus(remain, total), ETGStatus::InExploreCD);
  EXPECT_EQ(std::pair(remain, total), (std::pair<int64_t, int64_t>(1, 60)));
  Host::SkipTime(1);
  EXPECT_EQ(guide->GetTGNowStatus(remain, total), ETGStatus::None);
  EXPECT_EQ(total, 0);
}
