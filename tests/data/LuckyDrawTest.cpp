/*
 * Draws from weighted prize pools in small replacement tables and checks the odds, the saved state
 * of losing pools and the granting of prizes. Pool and Pools build the table, Draw makes one draw
 * and StateOf reads what that draw left in the user's record. Draws change that record, so their
 * order within a test matters.
 */
#include "data/draws/LuckyDrawCfgs.h"
#include "data/draws/LuckyDrawUserData.h"
#include "support/GameDataTest.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpotServiceCfgs.h"

namespace {

class LuckyDrawTest : public GameDataTest {
 protected:
  // A pool whose one prize has the pool's id.
  static std::string Pool(const std::string& id, int weight, const std::string& more = "") {
    // Doubled braces are literal ones for fmt. The text in more lands before "Award", so it has to
    // end with its own comma.
    return fmt::format(
        R"({{"ID": "{0}", "Type": "TGSolo", "Weight": {1}, {2} "Award": [{{"ID": "{0}", "Type": "Goods"}}]}})", id,
        weight, more);
  }
  static void Pools(const std::vector<std::string>& pools) {
    ReplaceTable("LuckyDrawCfgs", fmt::format("[{}]", fmt::join(pools, ",")));
  }
  static std::string Draw(int64_t limit = 0, ELuckyDrawAwardType type = ELuckyDrawAwardType::Goods) {
    const auto award = GameDataMgr::LuckyDrawCfgs()->DrawAAward(ELuckyDrawType::TGSolo, type, limit);
    return award ? award->ID : "nothing";
  }
  // Losses and weight.
  static std::string StateOf(const std::string& pool) {
    const auto state = GameDataMgr::_LuckyDrawUserData()->GetLuckyDrawData(pool);
    return fmt::format("{} {}", state->m_NotDrawCount, state->m_NowWeight);
  }
};

TEST_F(LuckyDrawTest, ALosingPoolGainsWeightUntilItWins) {
  // B at 105 beats A at 100 three times. A's first two losses are covered by KeepTime 2; the third
  // adds 10 and sets the losses back to 0. At 110 A is then the heaviest and wins the next draw,
  // which returns it to 100. Closed never takes part, as its condition is unmet, so it counts no
  // losses.
  Pools({Pool("A", 100, R"("PerIncWeight": 10, "KeepTime": 2,)"), Pool("B", 105),
         Pool("Closed", 999, R"("KeepTime": 9, "LuckyDrawCond": [{"Type": "PleaseWaite"}],)")});
  // A limit of 1 leaves only the heaviest pool in the draw.
  for (const char* state : {"1 100", "2 100", "0 110"}) {
    EXPECT_EQ(Draw(1), "B");
    EXPECT_EQ(StateOf("A"), state);
  }
  SaveAndReload();
  EXPECT_EQ(Draw(1, ELuckyDrawAwardType::Service), "nothing");
  EXPECT_EQ(StateOf("A"), "0 100") << "it won, though it had no such prize";
  EXPECT_EQ(StateOf("Closed"), "0 999");
}

TEST_F(LuckyDrawTest, TheLimitCutsTheLightestPools) {
  Pools({Pool("A", 50), Pool("B", 80)});
  constexpr int kDraws = 2000;
  // The limit caps the total weight by taking the excess from the lightest pool. Of 130, a limit
  // of 100 removes 30 from A and leaves 20 in 100, or 0.2; a limit of 60 would remove 70, more
  // than A's 50, so A is gone. A limit of 0 cuts nothing.
  for (const auto& [limit, shareOfA] : {std::pair(0, 50.0 / 130), {100, 0.2}, {60, 0}}) {
    int wins = 0;
    for (int i = 0; i < kDraws; ++i) wins += Draw(limit) == "A";
    // The tolerance shrinks with the share: about 769 wins may be off by 115, but a share of 0
    // allows no win at all.
    EXPECT_NEAR(wins, kDraws * shareOfA, kDraws * shareOfA * 0.15) << limit;
  }
  Pools({Pool("C", 0), Pool("D", 0)});
  EXPECT_EQ(Draw(), "C");
  Pools({});
  EXPECT_EQ(Draw(), "nothing");
}

TEST_F(LuckyDrawTest, PrizesAreGrantedOrSkipped) {
  const std::string service = GameDataMgr::SpotServiceCfgs()->datas.at(0)->ID;
  ReplaceTable("InBagItemCfgs", R"([{"ID": "gem", "TotalCount": 10}])");
  Pools({Pool("Twice", 1), R"({"ID": "P", "Type": "HeadHunter", "Award": [
      {"ID": "Twice", "Type": "Goods", "GoodsID": "gem", "CountType": "Func5", "Value": ["0", "0", "6"]},
      {"ID": "Twice", "Type": "Goods", "GoodsID": "gem", "GoodsCount": 5},
      {"Type": "Service", "GoodsID": ")" +
                               service + R"("}, {"Type": "Service", "GoodsID": "Gone"}, {"Type": "Odd"}]})"});
  const auto table = GameDataMgr::LuckyDrawCfgs();
  // Three awards share this id; the lookup gives the first one of pool P, not that of the earlier
  // pool nor P's second.
  EXPECT_EQ(table->GetLuckyDrawAwardById("Twice")->CountType, "Func5");
  EXPECT_TRUE(table->CheckLuckyDrawTypeHaveAward(ELuckyDrawType::HeadHunter, "gem"));
  EXPECT_FALSE(table->CheckLuckyDrawTypeHaveAward(ELuckyDrawType::TGSolo, "gem"));

  const ExpectedError odd("未知的类型:Odd");
  static std::vector<std::string> announced;
  announced.clear();
  // The hook is static, so the previous one is kept and put back straight after the dispatch, or
  // later tests would still call this lambda.
  const auto announce =
      std::exchange(LuckyDrawCfgs::announceService, [](const std::string& id) { announced.push_back(id); });
  std::vector<GoodsItem> granted;
  table->DispatchAward(table->GetAward(ELuckyDrawType::HeadHunter), granted);
  LuckyDrawCfgs::announceService = announce;
  EXPECT_THAT(granted, testing::ElementsAre(testing::Property(&GoodsItem::Count, 6)));
  EXPECT_EQ(Goods("gem"), 6);
  EXPECT_EQ(GameDataMgr::_RouteUserData()->GetSpotServiceLv(service), 1);
  EXPECT_THAT(announced, testing::ElementsAre(service)) << "the service raised is announced once";
}

}  // namespace
