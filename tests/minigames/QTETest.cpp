/*
 * Tests the small timed games and the recommendation quiz, first their arithmetic and then their
 * popups. The popup tests mostly ask how a game ends: closed from outside, out of time, after a
 * wrong pick, or without usable data. Their callbacks write into shared vectors, so a test can
 * count the calls as well as check the values. OpenQuiz builds quizzes with a chosen number of
 * wrong places; the other games are opened through the start helper or the service.
 */
#include <functional>

#include "core/EngineExtensions.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "engine/base/Random.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/HallTuning.h"
#include "minigames/qte/QTESmallGameStartHelper.h"
#include "minigames/qte/food/Pop_QTEFood.h"
#include "minigames/qte/model/QTERules.h"
#include "minigames/qte/model/QTEService.h"
#include "minigames/qte/shop/Pop_QTEShop.h"
#include "minigames/quiz/Pop_RecommendSpot.h"
#include "minigames/quiz/model/QuizService.h"
#include "support/GameTest.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/WorldMapTuning.h"

namespace {

using Source = QTESmallGameStartHelper::EStartResource;

TEST(QTERulesTest, AwardsRoundUpAndFinesStopAtZero) {
  struct Case {
    int64_t counter;
    float ratio;
    int64_t base;
    int64_t award, fine;
  };
  // The share of the base is rounded up, then added or taken away: 0.08 of 20 is 1.6, so 2, and 5
  // becomes 7 or 3. With 1 on the counter a fine of 4 stops at 0. 0.1f is a little more than 0.1,
  // yet a tenth of 100 must come out as 10, not 11.
  for (const Case& c : {Case{0, 0.01f, 150, 2, 0}, Case{0, 0, 150, 0, 0}, Case{5, 0.08f, 20, 7, 3},
                        Case{1, 0.5f, 7, 5, 0}, Case{10, 0.1f, 100, 20, 0}}) {
    EXPECT_EQ(QTERules::AddAward(c.counter, c.ratio, c.base), c.award) << c.ratio << " of " << c.base;
    EXPECT_EQ(QTERules::Punish(c.counter, c.ratio, c.base), c.fine) << c.ratio << " of " << c.base;
  }
}

TEST(QTERulesTest, TheCountdownShowsWholeSecondsRoundedUp) {
  for (const auto& [seconds, text] :
       {std::pair{12.2f, "13s"}, {0.3f, "1s"}, {0.0f, "0s"}, {-0.5f, "0s"}, {5.0f, "5s"}}) {
    EXPECT_EQ(QTERules::TimerText(seconds), text) << seconds;
  }
}

TEST(QTERulesTest, WholeRangesLeaveOutTheirTop) {
  RandomSource generator(7);
  std::set<int> drawn;
  // With 200 draws from three numbers, one that can be drawn at all will hardly be missing; 8 must
  // never turn up.
  for (int i = 0; i < 200; ++i) drawn.insert(QTERules::DrawWholeRange({"5", "8"}, generator));
  EXPECT_EQ(drawn, (std::set<int>{5, 6, 7}));
}

class QTEGameTest : public GameTest {
 protected:
  // A quiz about the first signed route, with every other place as a wrong answer.
  Ref<Pop_RecommendSpot> OpenQuiz(int wrongPlaces) {
    const auto places = GameDataMgr::SpawnAreaCfgs();
    const std::string route = Tuning<WorldMapTuning>()->DefaultSignRoute.at(0);
    // Kept in the fixture so that a test can look for it among the candidates.
    right = places->GetPlaceItemByRouteId(route);
    // A copy of the quiz, since its wrong answers are replaced below and the table's own must stay
    // as they are.
    auto quiz = MakeShared<RECOMMSpotItem>(*right->RECOMMSpot.at(0));
    quiz->WrongID.clear();
    for (const auto& [id, place] : places->spawnAreaOrderPlaceD()) {
      // The right place is skipped, and the list may end up shorter than asked if there are too
      // few places. ssize is signed and so compares cleanly with the int.
      if (place != right && std::ssize(quiz->WrongID) < wrongPlaces) quiz->WrongID.push_back(place->ID);
    }
    const auto customer = GameDataMgr::CustomerCfgs()->datas.at(0);
    return Pop_RecommendSpot::Open(Pop_RecommendSpotOpenArgs{customer->ID, route, "Hall_Desk1", 1, quiz});
  }

  Shared<PlaceItem> right;
};

TEST_F(QTEGameTest, TheRightSpotIsAlwaysAmongTheThreeShown) {
  for (int round = 0; round < 8; ++round) {
    // Five wrong places compete for the seats beside the right one, so it would soon be missing if
    // it were drawn like the others.
    const auto quiz = OpenQuiz(5);
    ASSERT_EQ(quiz->candidates().size(), 3u);
    EXPECT_TRUE(std::ranges::find(quiz->candidates(), right) != quiz->candidates().end()) << "round " << round;
    quiz->Close();
    // Gives the closing popup time to go before the next round opens another.
    driver.Step(2);
  }
}

TEST_F(QTEGameTest, AQuizClosedFromOutsideLetsItsCustomerGo) {
  const auto faults = MakeShared<std::vector<bool>>();
  const auto correct = MakeShared<bool>(false);
  // The flag handed to the fault callback is false when the quiz ended without a pick. The lambdas
  // hold the shared values themselves, so they stay valid for as long as the quiz keeps them.
  OpenQuiz(2)->SetOnSelectCorrect([correct] { *correct = true; }).SetOnSelectFault([faults](bool picked) {
    faults->push_back(picked);
  });
  PopMgr::Instance()->CloseAll();
  driver.Step(2);
  EXPECT_FALSE(*correct);
  EXPECT_EQ(*faults, std::vector<bool>{false});
}

TEST_F(QTEGameTest, AQuizThatRunsOutCallsItsFaultOnce) {
  const auto faults = MakeShared<std::vector<bool>>();
  const auto quiz = OpenQuiz(2);
  quiz->SetOnSelectFault([faults](bool picked) { faults->push_back(picked); });
  // Goes five seconds past the quiz's own time, so that a second call on closing would be recorded
  // as well.
  driver.Wait(ToFloat(Tuning<HallTuning>()->RECOMMTotalDur) + 5);
  EXPECT_TRUE(PopMgr::Instance()->Find("Pop_RecommendSpot") == nullptr);
  EXPECT_EQ(*faults, std::vector<bool>{false});
}

// The first hint names a kind of place that only the right one of the three candidates is.
TEST_F(QTEGameTest, EveryQuizsFirstHintPointsAtOneCandidate) {
  const auto places = GameDataMgr::SpawnAreaCfgs();
  for (const auto& [id, place] : places->spawnAreaOrderPlaceD()) {
    for (const auto& quiz : place->RECOMMSpot) {
      ASSERT_FALSE(quiz->Tips.empty()) << quiz->ID;
      EXPECT_TRUE(quiz->Tips.front().starts_with("Hint_" + place->Type + "_")) << quiz->ID;
      // Starts with the right place's kind and adds those of the wrong ones, so the test also
      // fails when two wrong places share a kind.
      std::set<std::string> kinds{place->Type};
      for (const std::string& wrong : quiz->WrongID) {
        const auto other = places->GetPlaceItemByPlaceId(wrong);
        ASSERT_TRUE(other) << wrong;
        EXPECT_TRUE(kinds.insert(other->Type).second) << quiz->ID << ": " << wrong << " is also " << other->Type;
      }
    }
  }
}

TEST_F(QTEGameTest, AWrongPickSaysSoAndTheQuizGoesOn) {
  const auto faults = MakeShared<std::vector<bool>>();
  OpenQuiz(2)->SetOnSelectFault([faults](bool picked) { faults->push_back(picked); });
  driver.Wait(0.5);
  for (int spot = 1; spot <= 3; ++spot) {
    // The spots are named from 1 but m_RightIndex counts from 0. If it is 0, Spot1 is passed over
    // and Spot2 is tapped.
    if (driver.Holds(fmt::format("Pop_RecommendSpot.m_RightIndex == {}", spot - 1))) continue;
    driver.Tap(fmt::format("Pop_RecommendSpot/Spot{}", spot));
    break;
  }
  // Tapping a spot only selects it; this button hands in the answer.
  driver.Tap("Pop_RecommendSpot/Recommend");
  driver.Until("text UIFloatText contains \"Not that one\"", 2);
  EXPECT_TRUE(driver.Holds("visible Pop_RecommendSpot"));
  // The fault callback belongs to the end of the quiz, so a wrong pick that lets it go on must not
  // call it.
  EXPECT_TRUE(faults->empty());
}

TEST_F(QTEGameTest, AGameClosedFromOutsideStillHandsOverItsCount) {
  const auto ended = MakeShared<std::vector<int64_t>>();
  QTESmallGameStartHelper::StartQTEFood(Source::QTEMission, 20, std::vector<std::string>{"FoodPack_1001"},
                                        [ended](GoodsItem goods) { ended->push_back(goods.Count()); });
  driver.Tap("Pop_QTEFood/Start");
  PopMgr::Instance()->CloseAll();
  driver.Step(2);
  // The callback comes exactly once, with a count of 0, since nothing was earned between the start
  // and the closing.
  EXPECT_EQ(*ended, std::vector<int64_t>{0});
}

TEST_F(QTEGameTest, GamesWithoutUsableDataEndAtOnceWithNothing) {
  // Both messages are announced before the games that report them are started.
  const ExpectedError noPacks("没有可用的餐盒配置"), noWares("没有可用的货架商品");
  const auto ended = MakeShared<std::vector<int64_t>>();
  const auto record = [ended](GoodsItem goods) { ended->push_back(goods.Count()); };
  const auto food =
      QTESmallGameStartHelper::StartQTEFood(Source::QTEMission, 20, std::vector<std::string>{"NoSuchPack"}, record);
  driver.Step(2);
  // Without a pack to serve, the game skips play and stands at its result, from where it is closed
  // like any other.
  EXPECT_EQ(food->curStatus(), EFoodGameStatus::Result);
  food->Close();
  const auto shop =
      QTESmallGameStartHelper::StartQTEShop(Source::QTEMission, "", 20, record, std::vector<std::string>{});
  driver.Step(2);
  EXPECT_EQ(shop->curStatus(), EShopGameStatus::Result);
  shop->Close();
  driver.Step(2);
  // One entry per game: each hands over a count of 0 and does so once.
  EXPECT_EQ(*ended, (std::vector<int64_t>{0, 0}));
}

// The other features see only the service: each of its starts opens its own game, from either source.
TEST_F(QTEGameTest, TheServiceOpensEachGameFromEitherSource) {
  const std::vector<std::string> rooms{"LiveRoom_1001", "LiveRoom_1002"};
  // Pairs the popup that should appear with the call that opens it, so all four games go through
  // the same loop. The empty arguments leave out the end callback.
  const std::vector<std::pair<const char*, std::function<void(Source)>>> starts{
      {"Pop_QTESing", [](Source from) { QTEService::StartSing(from, "Role_Host", 10, {}); }},
      {"Pop_QTEFood",
       [](Source from) { QTEService::StartFood(from, 10, std::vector<std::string>{"FoodPack_1001"}, {}); }},
      {"Pop_QTELive", [rooms](Source from) { QTEService::StartLive(from, "Role_Host", 10, {}, rooms); }},
      {"Pop_QTEShop", [](Source from) { QTEService::StartShop(from, "Role_Host", 10, {}, std::nullopt); }},
  };
  for (const Source from : {Source::BusTourGroup, Source::QTEMission}) {
    for (const auto& [popup, start] : starts) {
      start(from);
      driver.Wait(0.5);
      EXPECT_TRUE(driver.Holds(std::string("visible ") + popup)) << popup << " " << static_cast<int>(from);
      // Closing everything makes sure that the next check cannot find a popup from an earlier
      // start.
      PopMgr::Instance()->CloseAll();
      driver.Step(2);
    }
  }
}

}  // namespace
