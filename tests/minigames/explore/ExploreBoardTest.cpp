/*
 * Tests the board of the explore game and the steps that fill it. Board draws a position from text
 * for the path and movement rules, while Map, Route, Service and Goods build bare configs in which
 * a test switches on just what it needs. A game is made in a fixed order: the guide, the final
 * award, obstacles, normal awards, then fog; each step looks at what the earlier ones left on the
 * board. All chance comes from the global Random, so tests with random placement seed it first and
 * often run over several seeds.
 */
#include "minigames/explore/model/ExploreGridGeneration.h"

#include "minigames/explore/model/NPCEventCfgs.h"
#include "support/TestSupport.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum ETGPropertyType;

namespace {

// Rows from the top, each from the left, as the grid is made: `.` open ground, `#` a bare obstacle, `?` hidden fog,
// a digit fog that shows its cost (a property by the row: Property1 on rows 0 and 3, ...), `o` fog over an obstacle
// that shows a cost of 1, `G` the guide.
ExploreBoard Board(const std::vector<std::string>& rows) {
  ExploreBoard board(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t j = 0; j < rows[i].size(); ++j) {
      // Cells are stored in reading order, while x and y count from the bottom right. On a board
      // of 3 by 2, the first character is the cell (2, 1).
      ExploreCellInfo& cell = board.cells[i * rows[i].size() + j];
      const char mark = rows[i][j];
      // The property follows from the row counted from the top, so a test picks the pool that pays
      // for a tile by the row it stands on.
      const auto property = static_cast<ETGPropertyType>(i % 3);
      // 0 is a real obstacle here, not the lack of one; a cell without an obstacle keeps its
      // default.
      if (mark == '#' || mark == 'o') cell.obstacle = 0;
      if (mark == '?') cell.frag = ExploreFragInfo{property, 1, EFragStatus::None};
      if (mark == 'o') cell.frag = ExploreFragInfo{property, 1, EFragStatus::ShowProperty};
      if (std::isdigit(mark)) cell.frag = ExploreFragInfo{property, mark - '0', EFragStatus::ShowProperty};
      if (mark == 'G') board.guide = cell.index;
    }
  }
  return board;
}

// More than any tile drawn on these boards costs, so a refusal has some other reason than the
// price.
constexpr ExplorePools kRich{100, 100, 100};

Shared<ExploreMapCfgItem> Map(int columns, int rows) {
  auto map = MakeShared<ExploreMapCfgItem>();
  map->ID = "ExploreMap_Test";
  map->MapXCount = columns;
  map->MapYCount = rows;
  map->FinalAwardIsSpotPct = 50;
  // No people, goods or fogged awards unless a test sets its own range.
  map->NormalNPCEventRange = map->NormalPropAwardRange = map->NormalPropAward2Range = {"0", "0"};
  map->NormalAward1FragRange = map->NormalAward2FragRange = {"0", "0"};
  // Only the constant term is set, and the factor is fixed at 1, so a tile costs 10 however many
  // routes are found.
  map->ActionRatioC = "10";
  map->ActionFloatRange = {"1", "1"};
  // Pairs of distance and weight, here 1 to 8 with equal chances.
  map->FinalAwardDisWeight = {"1:1", "2:1", "3:1", "4:1", "5:1", "6:1", "7:1", "8:1"};
  // A single default holder; with an empty list no final award can be placed.
  map->FinalAwardGrid = {ExploreFinalAwardGrid{}};
  return map;
}

Shared<TravelRouteCfgsItem> Route(std::string id) {
  auto route = MakeShared<TravelRouteCfgsItem>();
  route->ID = std::move(id);
  return route;
}

Shared<SpotServiceCfgsItem> Service(std::string id) {
  auto service = MakeShared<SpotServiceCfgsItem>();
  service->ID = std::move(id);
  return service;
}

Shared<ExploreGoodsAward> Goods(std::string id, EExploreAwardTag tag) {
  auto goods = MakeShared<ExploreGoodsAward>();
  goods->GoodsID = std::move(id);
  goods->GoodsCount = 1;
  goods->Weight = 10;
  // The tag ties the goods to one round of placement, the one called with the same tag.
  goods->AwardTags = {EnumName(tag)};
  return goods;
}

// Valid only once PlaceFinalAward has succeeded, as neither the cell nor its award is checked.
const ExploreAwardInfo& FinalOf(const ExploreGridGeneration& game) { return *game.board.FinalAwardCell()->award; }

// The board in a line per row, for comparing two games.
std::string BoardText(const ExploreBoard& board) {
  std::string text;
  for (const ExploreCellInfo& cell : board.cells) {
    // Two characters per cell: what stands there, the guide taking precedence over an obstacle and
    // that over an award, then the fog's property as a letter or a blank.
    text += cell.index == board.guide ? 'G' : cell.hasObstacle() ? '#' : cell.award ? 'A' : '.';
    text += cell.frag ? static_cast<char>('a' + static_cast<int>(cell.frag->property)) : ' ';
    // x falls to 0 at the end of a row, which is where the line is closed.
    if (cell.index.x == 0) text += '|';
  }
  return text;
}

TEST(ExploreBoardTest, CellsAreNumberedFromTheBottomRightAndFoundByTheirIndex) {
  const ExploreBoard board(3, 2);
  EXPECT_EQ(board.cells.front().index, (ExploreIndex{2, 1}));
  EXPECT_EQ(board.cells.back().index, (ExploreIndex{0, 0}));
  EXPECT_EQ(board.Find({1, 1}), &board.cells[1]);
  EXPECT_EQ(board.Find({3, 0}), nullptr);
  // Neighbours outside the board are left out. The order matters, because the path search depends
  // on it to choose between ways of equal length.
  EXPECT_THAT(board.GetAroundFourGrid({0, 0}), ElementsAre(ExploreIndex{1, 0}, ExploreIndex{0, 1}));
  // The sides come first and the corners after them.
  EXPECT_THAT(board.GetAroundEightGrid({2, 0}),
              ElementsAre(ExploreIndex{2, 1}, ExploreIndex{1, 0}, ExploreIndex{1, 1}));
}

TEST(ExploreBoardTest, ThePathSearchStopsAsSoonAsTheTargetIsOpen) {
  const ExploreBoard open = Board({"...", "...", "..."});
  // The order in which neighbours are looked at decides between the many shortest ways.
  EXPECT_THAT(open.AStarSearch({0, 0}, {2, 2}), ElementsAre(ExploreIndex{0, 0}, ExploreIndex{0, 1}, ExploreIndex{0, 2},
                                                            ExploreIndex{1, 2}, ExploreIndex{2, 2}));
  // A path lists both its start and its target, but standing on the target already gives an empty
  // one.
  EXPECT_THAT(open.AStarSearch({1, 1}, {1, 1}), IsEmpty());
  // Round an obstacle; a blocked cell counts as one.
  const ExploreBoard wall = Board({"...", ".#.", "..."});
  EXPECT_THAT(
      wall.AStarSearch({1, 0}, {1, 2}, {{0, 1}}),
      ElementsAre(ExploreIndex{1, 0}, ExploreIndex{2, 0}, ExploreIndex{2, 1}, ExploreIndex{2, 2}, ExploreIndex{1, 2}));
  // With (0, 1) and (2, 1) blocked and the obstacle between them, the whole middle row is closed,
  // and no way remains.
  EXPECT_THAT(wall.AStarSearch({1, 0}, {1, 2}, {{0, 1}, {2, 1}}), IsEmpty());
}

TEST(ExploreBoardTest, TheGuideGoesOnlyWhereItCanWalkAndPay) {
  // x runs from the right and y from the bottom: the guide stands at (1, 0).
  const ExploreBoard board = Board({"?3o", "9..", "#.4", ".G."});
  struct Case {
    ExploreIndex target;
    // The pools stand in the order of the properties. The 4 is on the third row from the top and
    // so draws on the third pool, where 3 is one short. The 3 on the top row draws on the first.
    ExplorePools pools;
    bool canGo;
  } cases[] = {
      {{0, 1}, {10, 10, 10}, true},  // a shown tile that its pool pays
      {{0, 1}, {10, 10, 3}, false},  // ... and one that it does not
      {{1, 2}, {0, 0, 0}, true},     // cleared ground
      {{2, 1}, kRich, false},        // a bare obstacle is never a target
      {{0, 3}, kRich, true},         // fog over an obstacle is, until it is cleared
      {{2, 3}, kRich, false},        // hidden fog
      {{1, 3}, {2, 0, 0}, false},    // too dear
      {{1, 0}, kRich, false},        // the guide's own cell
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board.CheckCanGoToTargetGrid(c.target, {}, c.pools), c.canGo) << c.target.x << "," << c.target.y;
  }
  // A cell behind a tile that still has to be paid cannot be reached through it.
  const ExploreBoard behind = Board({"G3."});
  EXPECT_FALSE(behind.CheckCanGoToTargetGrid({0, 0}, {}, kRich));
  // The guide is sent to the tile in the way, since it can be paid for and opens the ground behind
  // it.
  EXPECT_EQ(behind.GuideNexitGrid(kRich), (ExploreIndex{1, 0}));
}

TEST(ExploreGridGenerationTest, OneSeedMakesOneGame) {
  const auto make = [](uint64_t seed) {
    // Seeding inside the function makes a game depend on its seed alone, not on the games made
    // before it.
    Random::Seed(seed);
    auto map = Map(6, 6);
    map->ObstacleRange = {ExploreObstacleCfg{.ContinueCount = 2, .ObstacleCount = {"2", "3"}}};
    map->GoodsAward = {Goods("goods_money", EExploreAwardTag::NormalAward1)};
    map->NormalPropAwardRange = {"3", "4"};
    ExploreGridGeneration game(map, 4);
    game.PlaceGuide();
    game.PlaceFinalAward({.spots = {Route("Route_1")}});
    game.PlaceObstacles(2);
    game.PlaceNormalAwards(EExploreAwardTag::NormalAward1, {}, nullptr);
    game.CoverWithFog(10);
    return BoardText(game.board);
  };
  EXPECT_EQ(make(7), make(7));
  // Guards against a comparison that holds for any two games, such as one of boards that came out
  // empty.
  EXPECT_NE(make(7), make(8));
}

TEST(ExploreGridGenerationTest, TheFinalAwardFollowsTheStoresRecentFinds) {
  const auto finalOf = [](ExploreFinalAwardChoices choices, uint64_t seed) {
    // A new game per call, with the seed set first. If nothing could be placed, the default award
    // comes back, whose isFinal is false.
    Random::Seed(seed);
    ExploreGridGeneration game(Map(4, 4), 0);
    game.PlaceGuide();
    return game.PlaceFinalAward(choices) ? FinalOf(game) : ExploreAwardInfo{};
  };
  const ExploreFinalAwardChoices both{.spots = {Route("Route_1"), Route("Route_2")},
                                      .hasUpgradableRoute = true,
                                      .services = {Service("Service_1"), Service("Service_2")},
                                      .keepCountMustServiceExplore = 3,
                                      .keepCountMustSpotExplore = 2};
  // At an even chance between spot and service, one seed might agree by luck; a forced choice has
  // to hold for all twenty.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    ExploreFinalAwardChoices manySpots = both;
    manySpots.continueSpotCount = 3;  // three spots in a row: a service must come
    // The service found last is left out while there is another, so only Service_2 remains.
    manySpots.lastServiceId = "Service_1";
    const ExploreAwardInfo service = finalOf(manySpots, seed);
    ASSERT_TRUE(service.service);
    EXPECT_EQ(service.service->ID, "Service_2");

    ExploreFinalAwardChoices manyServices = both;
    // Two services in a row reach the limit of 2, so a spot must come. It is the first in the list
    // and not a drawn one, hence Route_1 for all seeds.
    manyServices.continueServiceCount = 2;
    EXPECT_EQ(finalOf(manyServices, seed).route->ID, "Route_1");

    // The only service is also the last one found; it is offered again rather than leaving the
    // game without a final award.
    ExploreFinalAwardChoices oneService{.hasUpgradableRoute = true, .services = {Service("Service_1")}};
    oneService.lastServiceId = "Service_1";
    EXPECT_EQ(finalOf(oneService, seed).service->ID, "Service_1");

    // Without a signed route to raise, services are not offered.
    ExploreFinalAwardChoices noRaise = both;
    noRaise.hasUpgradableRoute = false;
    EXPECT_EQ(finalOf(noRaise, seed).route->ID, "Route_1");
  }
  // Nothing to find: the final award comes from the final pool; without one there is none.
  auto row = MakeShared<NPCEventCfgsItem>();
  row->ID = "NPCEvent_Final";
  row->Weight = 5;
  EXPECT_EQ(finalOf({.finalEvents = {row}}, 1).npcEvent, row);
  EXPECT_FALSE(finalOf({}, 1).isFinal);
}

TEST(ExploreGridGenerationTest, TheFinalAwardLiesAtADrawnDistanceOrTheNearestBelow) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random::Seed(seed);
    // A two-cell map leaves one place.
    ExploreGridGeneration pair(Map(1, 2), 0);
    pair.PlaceGuide();
    ASSERT_TRUE(pair.PlaceFinalAward({.spots = {Route("Route_1")}}));
    EXPECT_EQ(ExploreBoard::Distance(pair.board.FinalAwardCell()->index, pair.board.guide), 1);

    // A distance that the grid does not have sends it to the farthest cells there are.
    auto map = Map(3, 3);
    // Entries without a colon or with a weight of 0 are passed over, which leaves 9 as the one
    // distance to draw. On a grid of 3 by 3 no two cells are more than 4 apart.
    map->FinalAwardDisWeight = {"no colon", "9:1", "9:0"};
    ExploreGridGeneration far(map, 0);
    far.PlaceGuide();
    ASSERT_TRUE(far.PlaceFinalAward({.spots = {Route("Route_1")}}));
    // Worked out from where the guide actually stands, since the greatest distance depends on
    // that.
    int farthest = 0;
    for (const ExploreCellInfo& cell : far.board.cells) {
      farthest = std::max(farthest, ExploreBoard::Distance(cell.index, far.board.guide));
    }
    EXPECT_EQ(ExploreBoard::Distance(far.board.FinalAwardCell()->index, far.board.guide), farthest);
  }
  // Without a holder for it, or without a usable distance, there is none.
  auto noHolder = Map(3, 3);
  noHolder->FinalAwardGrid.clear();
  ExploreGridGeneration none(noHolder, 0);
  none.PlaceGuide();
  EXPECT_FALSE(none.PlaceFinalAward({.spots = {Route("Route_1")}}));
  auto noDistance = Map(3, 3);
  // With no entry that can be read there is nothing to draw from, so the placement reports an
  // error and fails.
  noDistance->FinalAwardDisWeight = {"weight only"};
  ExploreGridGeneration lost(noDistance, 0);
  lost.PlaceGuide();
  const ExpectedError expected("没有可用的最终大奖距离");
  EXPECT_FALSE(lost.PlaceFinalAward({.spots = {Route("Route_1")}}));
}

TEST(ExploreGridGenerationTest, ObstaclesGrowInClustersThatCutNoCellOff) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Random::Seed(seed);
    auto map = Map(6, 6);
    map->ObstacleRange = {ExploreObstacleCfg{.ContinueCount = 1, .ObstacleCount = {"1"}},  // too short: nothing
                          ExploreObstacleCfg{.ContinueCount = 3, .ObstacleCount = {"2", "2"}}};
    ExploreGridGeneration game(map, 0);
    game.PlaceGuide();
    game.PlaceObstacles(2);
    const ExploreBoard& board = game.board;
    int obstacles = 0;
    for (const ExploreCellInfo& cell : board.cells) {
      if (!cell.hasObstacle()) continue;
      ++obstacles;
      // If the two clusters touched, they would join into a group of six.
      EXPECT_LE(board.GetConnectObstacleGrid(cell.index).size(), 3u) << BoardText(board);
    }
    EXPECT_EQ(obstacles, 6) << BoardText(board);
    // Wherever the obstacles fall, the cells without one must still be within reach.
    EXPECT_FALSE(board.CheckHaveAnyNotObstacleGridCantGo({})) << BoardText(board);
  }
}

TEST(ExploreGridGenerationTest, AwardsKeepTheirDistanceAndFogCoversTheRest) {
  auto event = MakeShared<NPCEventCfgsItem>();
  event->ID = "NPCEvent_OnTheWay";
  event->Weight = 10;
  event->AwardTags = {"NormalNPC1"};
  // The same event under another ID, so the check below can tell whether the forced one was used.
  auto forced = MakeShared<NPCEventCfgsItem>(*event);
  forced->ID = "NPCEvent_Tutorial";
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Random::Seed(seed);
    auto map = Map(6, 6);
    // The first goods carry the tag for people, so that round may lay out goods as well as events.
    // The guide's goods should turn up as debris.
    map->GoodsAward = {Goods("goods_money", EExploreAwardTag::NormalNPC1),
                       Goods("goods_guide_TG2001", EExploreAwardTag::NormalAward1),
                       Goods("goods_diamond", EExploreAwardTag::NormalAward2)};
    map->NormalNPCEventRange = {"2", "2"};
    map->NormalPropAwardRange = map->NormalPropAward2Range = {"3", "3"};
    // Two of the three first awards get fog. The second range asks for nine where only three
    // exist, and the count stops at those.
    map->NormalAward1FragRange = {"2", "2"};
    map->NormalAward2FragRange = {"9", "9"};
    ExploreGridGeneration game(map, 3);
    game.PlaceGuide();
    ASSERT_TRUE(game.PlaceFinalAward({.spots = {Route("Route_1")}}));
    // Odd seeds hand over the forced event, which must then replace the ordinary one; even seeds
    // leave the choice to the pool.
    game.PlaceNormalAwards(EExploreAwardTag::NormalNPC1, {event}, seed % 2 ? forced : nullptr);
    game.PlaceNormalAwards(EExploreAwardTag::NormalAward1, {event}, nullptr);
    game.PlaceNormalAwards(EExploreAwardTag::NormalAward2, {event}, nullptr);
    game.CoverWithFog(3);  // three routes found, not more than three: the goal stays in sight
    const ExploreBoard& board = game.board;
    const ExploreCellInfo& goal = *board.FinalAwardCell();
    EXPECT_FALSE(goal.frag);

    int fogged1 = 0, fogged2 = 0, debris = 0;
    // Counts the tiles per property, to check at the end that they are spread fairly evenly.
    std::array<int, 3> perProperty{};
    for (const ExploreCellInfo& cell : board.cells) {
      const bool besideGuide = ExploreBoard::Distance(cell.index, board.guide) == 1;
      const bool besideGoal = ExploreBoard::Distance(cell.index, goal.index) == 1;
      if (cell.award && !cell.award->isFinal) {
        // Awards keep clear of the guide's cell and of the cells next to the guide and the goal.
        EXPECT_FALSE(besideGuide || besideGoal || cell.index == board.guide) << BoardText(board);
        if (cell.award->type == ExploreGridAwardType::NPCEvent) {
          EXPECT_EQ(cell.award->npcEvent, seed % 2 ? forced : event);
          EXPECT_FALSE(cell.frag);  // people are always in sight
        }
        // The comparison adds 1 when it is true. All three first awards come from the guide's
        // goods, so three are expected.
        debris += cell.award->type == ExploreGridAwardType::TGDebris;
        fogged1 += cell.frag && cell.award->HasTag(EExploreAwardTag::NormalAward1);
        fogged2 += cell.frag && cell.award->HasTag(EExploreAwardTag::NormalAward2);
        // Goods laid out in the round for people stay in sight just as the people do.
        if (cell.award->HasTag(EExploreAwardTag::NormalNPC1) && cell.award->goods) EXPECT_FALSE(cell.frag);
      } else if (!cell.award && !(cell.index == board.guide)) {
        // No obstacles are placed in this test, so any cell without an award, other than the
        // guide's, must be covered.
        EXPECT_TRUE(cell.frag);
      }
      if (!cell.frag) continue;
      ++perProperty[static_cast<size_t>(cell.frag->property)];
      EXPECT_EQ(cell.frag->cost, 10);
      // Side by side, two tiles never ask for the same property.
      for (const ExploreIndex side : board.GetAroundFourGrid(cell.index)) {
        const auto& other = board.Find(side)->frag;
        if (other) EXPECT_NE(other->property, cell.frag->property) << BoardText(board);
      }
      // Around the guide the costs show; elsewhere they are hidden.
      const bool around = std::abs(cell.index.x - board.guide.x) <= 1 && std::abs(cell.index.y - board.guide.y) <= 1;
      EXPECT_EQ(cell.frag->status, around ? EFragStatus::ShowProperty : EFragStatus::None);
    }
    EXPECT_EQ(debris, 3);
    EXPECT_EQ(fogged1, 2);
    EXPECT_EQ(fogged2, 3);  // all there are
    // Tiles side by side may not match, which rules out a perfect balance; a gap of up to 4
    // between the properties is accepted.
    EXPECT_LE(std::ranges::max(perProperty) - std::ranges::min(perProperty), 4) << BoardText(board);
  }
}

TEST(ExploreGridGenerationTest, AFinalAwardHidesUnderFogOnceEnoughRoutesAreFound) {
  Random::Seed(3);
  // Four routes found against the limit of 3 passed to CoverWithFog. At exactly three the goal
  // would still be in sight.
  ExploreGridGeneration game(Map(4, 4), 4);
  game.PlaceGuide();
  ASSERT_TRUE(game.PlaceFinalAward({.spots = {Route("Route_1")}}));
  game.CoverWithFog(3);
  EXPECT_TRUE(game.board.FinalAwardCell()->frag);
}

TEST(ExploreGridGenerationTest, ATileCostsThePolynomialOfTheRoutesFoundTimesADrawnFactor) {
  auto map = Map(2, 2);
  map->ActionRatioA = "0.5";
  map->ActionRatioB = "2";
  map->ActionRatioC = "3";
  map->ActionFloatRange = {"0.8", "1.2"};
  // The terms are 0.5 × 4², 2 × 4 and the constant 3.
  const ExploreGridGeneration game(map, 4);  // 8 + 8 + 3 = 19
  for (int draw = 0; draw < 50; ++draw) {
    const int64_t cost = game.GetPropertyActionValue();
    // Costs are rounded up, so the lowest factor gives 19 × 0.8 = 15.2, hence 16, and the highest
    // 19 × 1.2 = 22.8, hence 23.
    EXPECT_GE(cost, 16);
    EXPECT_LE(cost, 23);
  }
  EXPECT_EQ(game.LowPoolThreshold(), 23);  // ceil(19 × 1.2)
  const ExpectedError shortRange("按0计");
  // A range needs two ends; with a single entry it reports an error and counts as 0 instead of
  // using the 5.
  EXPECT_EQ(ExploreGridGeneration::DrawRange({"5"}), 0);
}

}  // namespace
