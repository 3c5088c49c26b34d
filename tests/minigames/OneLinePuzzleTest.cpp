/*
 * Checks the board that lays out the cells, finds one-stroke paths over them and turns such a path
 * into a playable map with stations and obstacles. Lay has to run first in a test, since paths and
 * maps are made on the grid it spawns. Store supplies the ranges for a map, and the helpers below
 * turn paths into text or check their shape. Tests with random results fix the seed and repeat the
 * draw, as the rules must hold for any outcome.
 */
#include "minigames/bustour/puzzle/OneLineGameGridCtl.h"

#include "support/SmallWorldTest.h"
#include "worldmap/model/TAStoreCfgs.h"

using Type = EOneLineGameCellType;

class OneLinePuzzleTest : public SmallWorldTest {
 protected:
  void SetUp() override {
    SmallWorldTest::SetUp();
    board = Node::Create("Board")->AddComponent<OneLineGameGridCtl>();
  }

  // Cells are 100 by 100. A board may be laid again with another size, which replaces the grid
  // that paths run on.
  void Lay(int columns, int rows) {
    board->Init({100, 100}, {columns, rows}, board->node());
    board->SpawnGrid();
  }

  // Store S1 with the given ranges, all "min max".
  static TAStoreCfgsItem Store(std::array<int, 2> board, std::array<int, 2> path, std::array<int, 2> spots,
                               std::array<int, 2> services, std::array<int, 2> obstacles) {
    // A copy, so the ranges set below do not reach the shared table row.
    TAStoreCfgsItem store = *GameDataMgr::TAStoreCfgs()->GetConfig("S1");
    const auto texts = [](std::array<int, 2> range) {
      return std::vector{std::to_string(range[0]), std::to_string(range[1])};
    };
    store.OneLineGridSize = texts(board);
    store.OneLineTargetStepRange = texts(path);
    store.OneLineSpotRange = texts(spots);
    store.OneLineServiceRange = texts(services);
    store.OneLineObstacleRange = texts(obstacles);
    return store;
  }

  // Positions in walking order, so one comparison covers both the cells and their order.
  static std::string Text(const OneLineGameGridCtl::Path& path) {
    std::string text;
    for (const auto& grid : path) text += grid->m_V2Index.ToString();
    return text;
  }

  // Each step goes to a neighbour, and no position comes twice.
  static bool IsOneStroke(const OneLineGameGridCtl::Path& path) {
    std::set<OneLineIndex> seen;
    for (size_t i = 0; i < path.size(); ++i) {
      // insert reports false for a position already seen, which means the path crosses itself.
      if (!seen.insert(path[i]->m_V2Index).second) return false;
      if (i == 0) continue;
      const auto [x, y] = path[i]->m_V2Index;
      const auto [px, py] = path[i - 1]->m_V2Index;
      // A step changes one coordinate by one. From (1, 1) to (2, 2) the sum is 2, so diagonals
      // fail as well as jumps.
      if (std::abs(x - px) + std::abs(y - py) != 1) return false;
    }
    return true;
  }

  static int Count(const OneLineGameGridCtl::CellMap& cells, Type type) {
    return static_cast<int>(std::ranges::count_if(cells, [&](const auto& cell) { return cell->m_CellType == type; }));
  }

  Ref<OneLineGameGridCtl> board;
};

TEST_F(OneLinePuzzleTest, PositionsAreCentredColumnByColumn) {
  Lay(3, 2);
  ASSERT_EQ(board->gridDic().size(), 6u);
  // y runs fastest: number 1 is (0, 1), and number 5 is the last cell, (2, 1).
  EXPECT_EQ(board->gridDic()[1]->m_V2Index, (OneLineIndex{0, 1}));
  // The middle of the board is the origin. With three columns and two rows, (0, 0) lies one whole
  // cell to the left and half a cell down.
  EXPECT_EQ(board->gridDic()[0]->m_Pos, Vector3(-100, -50, 0));
  EXPECT_EQ(board->gridDic()[5]->m_Pos, Vector3(100, 50, 0));
  EXPECT_EQ(Text(board->GetAroundGrids(board->Find({0, 0}))), "(1, 0)(0, 1)");
}

TEST_F(OneLinePuzzleTest, AFullBoardIsTheSerpentine) {
  Lay(3, 3);
  // A path over all nine cells runs along the rows, turning at each end.
  EXPECT_EQ(Text(board->SpawnPathCort(9)), "(0, 0)(1, 0)(2, 0)(2, 1)(1, 1)(0, 1)(0, 2)(1, 2)(2, 2)");
  // A length that the board cannot hold, or a negative one, gives an empty path.
  EXPECT_TRUE(board->SpawnPathCort(10).empty());
  EXPECT_TRUE(board->SpawnPathCort(-1).empty());
}

TEST_F(OneLinePuzzleTest, EveryPathIsOneStrokeOfItsLength) {
  Random::Seed(25);
  for (const auto& [columns, rows] : {std::pair{5, 5}, {4, 6}, {6, 3}, {2, 2}}) {
    Lay(columns, rows);
    // Runs up to the full board, where there is no spare cell left to get round a dead end.
    for (int length = 1; length <= columns * rows; ++length) {
      const auto path = board->SpawnPathCort(length);
      ASSERT_EQ(static_cast<int>(path.size()), length) << columns << "x" << rows;
      EXPECT_TRUE(IsOneStroke(path)) << Text(path);
    }
  }
}

// The solution is a line through Start, the stations and End; the map's records and the solution's are the same.
TEST_F(OneLinePuzzleTest, MapsAreSolvableAlongTheirSolution) {
  WorldMap()->OnSignRoute("R2");
  Random::Seed(7);
  // The longest path and the most obstacles together take 14 + 3 = 17 of the 25 cells, so these
  // ranges always fit.
  const TAStoreCfgsItem store = Store({5, 5}, {8, 14}, {3, 4}, {1, 2}, {2, 3});
  Lay(5, 5);
  for (int round = 0; round < 50; ++round) {
    const auto map = board->GetANewOneLineData(store);
    const auto& path = map->presetPathL();
    ASSERT_EQ(static_cast<int64_t>(path.size()), map->gridNum());
    ASSERT_GE(path.size(), 8u);
    EXPECT_EQ(path.front()->m_CellType, Type::Start);
    EXPECT_EQ(path.back()->m_CellType, Type::End);
    EXPECT_EQ(Count(map->cellData(), Type::Start), 1);
    EXPECT_EQ(Count(map->cellData(), Type::Spot), 3);  // the store has only three routes
    EXPECT_GE(Count(map->cellData(), Type::Service), 1);
    EXPECT_GE(Count(map->cellData(), Type::Obstacle), 2);
    std::set<std::string> routes;
    for (size_t i = 0; i < path.size(); ++i) {
      const auto& cell = path[i];
      EXPECT_NE(cell->m_CellType, Type::Obstacle);
      // Compares pointers, not contents: a change to a cell of the solution must show on the map.
      // The index is x * 5 + y on this board of five rows.
      EXPECT_EQ(cell, map->cellData().at(static_cast<size_t>(cell->m_X) * 5 + cell->m_Y));
      if (cell->m_CellType == Type::Spot) routes.insert(cell->m_RouteId);
      if (i > 0) EXPECT_EQ(std::abs(cell->m_X - path[i - 1]->m_X) + std::abs(cell->m_Y - path[i - 1]->m_Y), 1);
    }
    // Three spots giving three different routes means that none is used twice. R1 and R3 were not
    // signed by this test, so signing does not decide which spots appear.
    EXPECT_EQ(routes, (std::set<std::string>{"R1", "R2", "R3"}));
  }
}

// A new player with one store always finds the service he has levelled on the map.
TEST_F(OneLinePuzzleTest, AFewStoresAlwaysMeetALevelledService) {
  WorldMap()->GetSpotServiceData("Cafe")->SetLv(1);
  Random::Seed(11);
  const TAStoreCfgsItem store = Store({4, 4}, {6, 6}, {1, 1}, {1, 1}, {0, 0});
  Lay(4, 4);
  // The service is drawn anew for each map, so one lucky round would prove little.
  for (int round = 0; round < 30; ++round) {
    const auto cells = board->GetANewOneLineData(store)->cellData();
    const auto service = std::ranges::find(cells, Type::Service, [](const auto& cell) { return cell->m_CellType; });
    ASSERT_NE(service, cells.end());
    EXPECT_EQ((*service)->m_ServiceId, "Cafe");
  }
}

TEST_F(OneLinePuzzleTest, ShortPathsHaveNoStations) {
  Lay(3, 3);
  // The first cell becomes Start and the last End, and stations go between them. One cell has room
  // for Start alone and two for both ends, so the two spots and the service asked for are dropped.
  for (const auto& [length, expected] : {std::pair{1, "Start"}, {2, "Start End"}}) {
    const auto map = board->GetANewOneLineData(Store({3, 3}, {length, length}, {2, 2}, {1, 1}, {0, 0}));
    std::string types;
    for (const auto& cell : map->presetPathL()) types += (types.empty() ? "" : " ") + EnumName(cell->m_CellType);
    EXPECT_EQ(types, expected);
    EXPECT_EQ(Count(map->cellData(), Type::Spot) + Count(map->cellData(), Type::Service), 0);
  }
}
