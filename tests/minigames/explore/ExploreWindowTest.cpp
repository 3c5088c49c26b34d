/*
 * Plays the exploring game through its real window: a test opens it at a fixed store with a fixed
 * guide, then taps nodes or calls the window directly and reads the result back. The three action
 * point pools are the state most tests share, and they are compared as snapshots taken before and
 * after a step. Walks and pop-ups take time, so the driver has to wait for them to end before the
 * cells, the pools or the guide's place are read.
 */
#include "minigames/explore/screens/Window_ExploreGame.h"

#include "drive/ExploreSetUp.h"
#include "hall/model/AffectUserData.h"
#include "minigames/explore/model/NPCEventCfgs.h"
#include "minigames/explore/scene/ExploreGrid.h"
#include "minigames/explore/scene/ExploreGridAward.h"
#include "minigames/explore/scene/ExploreGridController.h"
#include "minigames/explore/scene/ExploreNPCEventCell.h"
#include "minigames/explore/scene/ExplorePlayer.h"
#include "minigames/explore/screens/ExploreOpenArgs.h"
#include "progression/model/StoryChatCfgs.h"
#include "support/GameTest.h"
#include "tourguides/model/TGUserData.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

namespace {

class ExploreWindowTest : public GameTest {
 protected:
  Ref<Window_ExploreGame> OpenGame() {
    SkipIntroductions();
    // The level is set before the window opens, so the game starts with the guide already at level
    // 3.
    GameDataMgr::_TGUserData()->SetTGLv("TG2001", 3);
    return Window_ExploreGame::Open(Window_ExploreGameOpenArgs{"TAStore_1001", "TG2001", {}});
  }
};

// What lies on the grid is placed by where the cells are, so the cells must have their places in the very frame
// in which they are made.
TEST_F(ExploreWindowTest, TheGridIsLaidOutInTheFrameItIsMade) {
  // No wait stands between opening and measuring. A frame passed here would let a layout that
  // comes one frame late go unnoticed.
  const Ref<Window_ExploreGame> window = OpenGame();
  ASSERT_TRUE(window);
  const Ref<ExploreGridController> grid = window->exploreGridController();
  const auto& cells = grid->cells();
  const ExploreBoard board = grid->board();
  ASSERT_EQ(cells.size(), static_cast<size_t>(board.columns * board.rows));
  const Vector3 guideAt = window->explorePlayer()->node()->Position();
  const Vector3 guideCell = window->explorePlayer()->curGrid()->node()->Position();
  EXPECT_NEAR(guideAt.x, guideCell.x, 1e-4);
  EXPECT_NEAR(guideAt.y, guideCell.y, 1e-4);
  for (const Ref<ExploreGrid>& cell : cells) {
    // The cell at {2, 1} has {3, 1} on its left and {2, 0} below it. At the rim of the board
    // GetGrid yields nothing and that comparison is skipped.
    const ExploreIndex index = cell->indexV2();
    // x counts from the right, y from the bottom.
    if (const auto left = grid->GetGrid({index.x + 1, index.y})) {
      EXPECT_LT(left->node()->Position().x, cell->node()->Position().x);
      EXPECT_FLOAT_EQ(left->node()->Position().y, cell->node()->Position().y);
    }
    if (const auto below = grid->GetGrid({index.x, index.y - 1})) {
      EXPECT_LT(below->node()->Position().y, cell->node()->Position().y);
    }
    // A cell may lack an award, a tile or both. A missing one becomes an empty node reference,
    // which the loop passes over.
    for (const Ref<Node>& thing :
         {cell->award() ? cell->award()->node() : Ref<Node>(), cell->frag() ? cell->frag()->node() : Ref<Node>()}) {
      if (!thing) continue;
      EXPECT_NEAR(thing->Position().x, cell->node()->Position().x, 1e-4);
      EXPECT_NEAR(thing->Position().y, cell->node()->Position().y, 1e-4);
    }
  }
}

// A tap on a shown tile walks the guide there, pays the tile once from its own pool, and shows what is around.
TEST_F(ExploreWindowTest, AWalkPaysItsTileOnceAndRevealsTheEightCellsAround) {
  const Ref<Window_ExploreGame> window = OpenGame();
  driver.Wait(1);
  OptionalRef<ExploreGrid> target;
  for (const Ref<ExploreGrid>& cell : window->exploreGridController()->cells()) {
    // The target needs a shown price and a way for the guide to reach it. Cells with an award are
    // passed over, so that the tile's price is the one change the pool check has to account for.
    if (cell->frag() && cell->frag()->curFragStatus() == EFragStatus::ShowProperty && !cell->award() &&
        window->explorePlayer()->CheckCanGoToTargetGrid(cell)) {
      target = cell;
      break;
    }
  }
  ASSERT_TRUE(target);
  // The property, the pools and the price are taken before the tap, because the walk uses the tile
  // up and leaves its status Invalid.
  const ETGPropertyType property = target->frag()->property();
  const ExplorePools before = window->pools();
  const int64_t cost = target->frag()->propertyValue();
  driver.Tap(target->node());
  driver.Until("Window_ExploreGame.m_ExplorePlayer.m_IsMoveing == false", 10);
  const ExplorePools after = window->pools();
  for (const ETGPropertyType each : EnumValues<ETGPropertyType>()) {
    // The enum value doubles as the index of the pool. A tile that costs 3 of Property2 must lower
    // entry 1 by 3 and leave entries 0 and 2 as they were.
    const size_t i = static_cast<size_t>(each);
    EXPECT_EQ(after[i], before[i] - (each == property ? cost : 0));
  }
  EXPECT_EQ(target->frag()->curFragStatus(), EFragStatus::Invalid);
  // The chosen cell may turn out to hold an obstacle, and then the guide ends up elsewhere. The
  // surroundings are therefore checked around the cell where the guide stands, not around the
  // target.
  const Ref<ExploreGrid> standing = window->explorePlayer()->curGrid();
  EXPECT_TRUE(standing == target.Get() || target->obstacle());
  for (const Ref<ExploreGrid>& around : window->exploreGridController()->GetAroundEightGrid(standing)) {
    if (around->frag()) EXPECT_NE(around->frag()->curFragStatus(), EFragStatus::None);
  }
}

// Fog can hide an obstacle: the guide pays the fog, bumps into it and steps back, and the cell is no target after.
TEST_F(ExploreWindowTest, AGuideThatFindsAnObstacleUnderFogStepsBack) {
  const Ref<Window_ExploreGame> window = OpenGame();
  driver.Wait(1);
  const Ref<ExploreGridController> grid = window->exploreGridController();
  const Ref<ExploreGrid> start = window->explorePlayer()->curGrid();
  OptionalRef<ExploreGrid> rockCell;
  // Without a break the last free neighbour wins. Any of them would do, as long as it has no award
  // and no obstacle of its own.
  for (const Ref<ExploreGrid>& side : grid->GetAroundFourGrid(start)) {
    if (!side->award() && !side->obstacle()) rockCell = side;
  }
  ASSERT_TRUE(rockCell);
  // The rock is set up by hand from the controller's own template. Init tells the rock its cell
  // and SetObstacle tells the cell its rock; both links are made before the tile is laid on top.
  const Ref<ExploreObstacle> rock = Instantiate(grid->m_ExploreObstacle, window->obstacleLayer());
  rock->node()->SetActive(true);
  rock->Init(rockCell.Get(), 0, grid->m_ExploreObstacleTypeL.at(0));
  rockCell->SetObstacle(rock);
  // A tile priced at 3 points of Property1 now covers the rock. The status check after it makes
  // sure the price is shown, so that the tap below counts as a walk and not as a tap on an
  // unrevealed cell.
  grid->ForceSpawnFrag(ETGPropertyType::Property1, 3, rockCell->indexV2());
  ASSERT_EQ(rockCell->frag()->curFragStatus(), EFragStatus::ShowProperty);

  const int64_t before = window->property1();
  driver.Tap(rockCell->node());
  driver.Until("Window_ExploreGame.m_ExplorePlayer.m_IsMoveing == false", 10);
  // The 3 points stay spent although the guide is back on its starting cell.
  EXPECT_EQ(window->property1(), before - 3);
  EXPECT_EQ(window->explorePlayer()->curGrid(), start);
  EXPECT_EQ(rockCell->frag()->curFragStatus(), EFragStatus::Invalid);
  std::string message;
  EXPECT_FALSE(rockCell->CheckCanToTheGrid(message));
  EXPECT_TRUE(rockCell->isHaveObstacle());
}

// Once a game, a pool that runs low gets twice the dearest tile, when the service skill always fires.
TEST_F(ExploreWindowTest, OnlyTheFirstLowPoolIsToppedUpAndOnlyOnce) {
  // A chance of 100 percent takes the luck out of the test, and it is set before the window opens.
  GameDataMgr::_AffectUserData()->SetExploreGameAddActionPointPCT(100);
  const Ref<Window_ExploreGame> window = OpenGame();
  const int64_t low = window->exploreGridController()->LowPoolThreshold();
  ASSERT_GT(low, 0);
  const ExplorePools full = window->pools();
  // Property2 must not start below the threshold, or the amount spent from it below, full[1] - low
  // + 1, would be zero or negative.
  ASSERT_GE(full[1], low);
  EXPECT_FALSE(window->ReleaseTGProperty(ETGPropertyType::Property1, full[0] + 1));  // refused, nothing spent
  EXPECT_EQ(window->pools()[0], full[0]);
  // This spend leaves low - 1, just under the threshold, and the top-up of 2 * low follows within
  // the same call. With a threshold of 4 and a pool of 20, 17 are spent, 3 remain and the pool
  // ends at 11.
  EXPECT_TRUE(window->ReleaseTGProperty(ETGPropertyType::Property2, full[1] - low + 1));
  EXPECT_EQ(window->pools()[1], low - 1 + 2 * low);
  // Property3 falls even lower, to 0, but the game's single top-up has gone to Property2.
  EXPECT_TRUE(window->ReleaseTGProperty(ETGPropertyType::Property3, full[2]));
  EXPECT_EQ(window->pools()[2], 0);
  // Points taken away never leave a pool below nothing.
  window->AddActionPoint({{ETGPropertyType::Property3, -10}});
  EXPECT_EQ(window->pools()[2], 0);
}

// The tutorial's free refill: no ad, and only once the tutorial allows the tap.
TEST_F(ExploreWindowTest, TheFreeRefillAddsPointsOnlyWhenItMayBeTapped) {
  const Ref<Window_ExploreGame> window = OpenGame();
  driver.Wait(1);
  // The label is kept so that the last line can show that switching the free refill off brings
  // back the same text.
  const std::string adText = window->m_ImgTxt_ADAddAction->GetText();
  const ExplorePools full = window->pools();
  const int64_t refill = window->exploreGridController()->adAddActionCount;
  ASSERT_GT(refill, 0);
  window->SetAdFree(true);
  EXPECT_EQ(window->m_ImgTxt_ADAddAction->GetText(), "Free");
  // The label already says the refill is free, yet the tap must do nothing while this flag is
  // false. The wait after the tap gives a wrong refill time to show up.
  window->IsCanClickAd = false;
  driver.Tap(window->m_UIBtn_ADAddAction->node());
  driver.Wait(1);
  EXPECT_EQ(window->pools(), full);
  window->IsCanClickAd = true;
  driver.Tap(window->m_UIBtn_ADAddAction->node());
  driver.Wait(1);
  EXPECT_EQ(window->pools(), (ExplorePools{full[0] + refill, full[1] + refill, full[2] + refill}));
  window->SetAdFree(false);
  EXPECT_EQ(window->m_ImgTxt_ADAddAction->GetText(), adText);
}

// What the chosen answers of a person earn: points at once, or after the goods have been shown; two rewards of one
// property add up, and answers that were not chosen earn nothing.
TEST_F(ExploreWindowTest, AnAnswersRewardsFillThePoolsOnceTheGoodsAreShown) {
  const Ref<Window_ExploreGame> window = OpenGame();
  driver.Wait(1);
  auto row = MakeShared<NPCEventCfgsItem>();
  // Rewards are matched to answers by StoryChatActionID. The default item at the end adds nothing,
  // so this answer is worth 5 + 3 + 0 = 8 points of Property1.
  NPCEventAwardAction points{.StoryChatActionID = "Chat_2a",
                             .APAward = {ExploreAPItem(ETGPropertyType::Property1, 5),
                                         ExploreAPItem(ETGPropertyType::Property1, 3), ExploreAPItem()}};
  NPCEventAwardAction goods{.StoryChatActionID = "Chat_2b",
                            .APAward = {ExploreAPItem(ETGPropertyType::Property2, 4)},
                            .GoodsAward = {GoodsItem("goods_diamond", 2)}};
  row->AwardAction = {points, goods};
  // Builds the list of chosen answers with a single entry, of which just the ID is filled in.
  const auto chose = [](std::string id) {
    auto action = MakeShared<ChatActionArgs>();
    action->ID = std::move(id);
    return std::vector<Shared<ChatActionArgs>>{action};
  };
  const ExplorePools start = window->pools();
  // No frame passes between this call and the check, so points without goods must be in the pool
  // when PayOut returns.
  ExploreNPCEventCell::PayOut(window, row, chose("Chat_2a"));
  EXPECT_EQ(window->pools(), (ExplorePools{start[0] + 8, start[1], start[2]}));
  EXPECT_TRUE(window->areadyGetGoodL().empty());

  ExploreNPCEventCell::PayOut(window, row, chose("Chat_2b"));
  // While the pop-up is open the goods are already in the window's list but the 4 points are not
  // yet in the pool. Closing it is what lets them in, hence the wait for it to be hidden before
  // the last check.
  driver.Until("visible Pop_AwardGetTip", 3);
  EXPECT_EQ(window->pools()[1], start[1]);
  ASSERT_EQ(window->areadyGetGoodL().size(), 1u);
  EXPECT_EQ(window->areadyGetGoodL().front().GoodsID, "goods_diamond");
  PopMgr::Instance()->CloseAll();
  driver.Until("hidden Pop_AwardGetTip", 3);
  EXPECT_EQ(window->pools()[1], start[1] + 4);
}

}  // namespace
