#include <tuple>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/NavGrid.h"
#include "support/TestSupport.h"

namespace {

class NavTest : public testing::Test {
 protected:
  NavTest() {
    graph->graphName = "Floor";
    graph->area = {6, 6};
    agent->Teleport({-2, 0});
    agent->maxSpeed = 2;
  }

  Ref<NavObstacle> AddWall(Vector2 size) {
    const auto wall = Node::Create("Wall")->AddComponent<NavObstacle>();
    wall->box = size;
    return wall;
  }

  Ref<NavGraph> graph = Node::Create("Floor")->AddComponent<NavGraph>();
  Ref<NavAgent> agent = Node::Create("Walker")->AddComponent<NavAgent>();
};

TEST_F(NavTest, GoesRoundAWallBuiltOnTheWayAndArrivesExactly) {
  int arrivals = 0;
  agent->onArrived.Add([&arrivals] { ++arrivals; });
  agent->SetDestination({2.03f, 0.01f});
  EXPECT_EQ(agent->SteeringTarget(), agent->Destination());
  Frame::Run(10);
  const Rect wall = AddWall({0.02f, 3})->Bounds();
  NavGraph::Find("Floor")->Scan();
  EXPECT_TRUE(Frame::RunUntil(
      [&] {
        EXPECT_FALSE((Rect{wall.min - 0.03f, wall.max + 0.03f}).Contains(agent->Position()));
        return agent->ReachedEndOfPath();
      },
      2.7));
  Frame::Run(5);
  EXPECT_EQ(agent->Position(), agent->Destination());
  EXPECT_EQ(arrivals, 1);
}

TEST_F(NavTest, SnapsToTheNearestReachablePoint) {
  AddWall({1, 8});
  const std::pair<Vector2, Vector2> cases[] = {{{2, 1}, {-0.65f, 1}}, {{0, -1}, {-0.65f, -1}}, {{-9, 2}, {-2.95f, 2}}};
  for (const auto& [goal, end] : cases) {
    agent->SetDestination(goal);
    ASSERT_TRUE(Frame::RunUntil([&] { return agent->ReachedEndOfPath(); }));
    EXPECT_LT(glm::distance(agent->Position(), end), 0.08f);
  }
}

TEST_F(NavTest, WaitsWhileHeldAndWalksOutOfAnObstacle) {
  AddWall({1, 1});
  agent->Teleport({0.1f, 0});
  agent->SetDestination({-2, 2});
  agent->canMove = false;
  Frame::Run(10);
  EXPECT_EQ(agent->Position(), Vector2(0.1f, 0));
  agent->canMove = true;
  Frame::RunFor(3);
  EXPECT_EQ(agent->Position(), Vector2(-2, 2));
}

// A grid keeps what its searches learnt for the next one, and the ways it found between two cells: each way must come
// out as a new grid finds it, also between other points of the same cells, or to the same cell from another.
TEST(NavGrid, EachSearchFindsTheWayAsOnANewGrid) {
  const Rect bounds{{-3, -3}, {3, 3}};
  const std::vector<Rect> walls{{{-2, -0.2f}, {1.5f, 0.2f}}, {{0.5f, 0.8f}, {0.9f, 3}}, {{-1.2f, -3}, {-0.8f, -1}}};
  const std::pair<Vector2, Vector2> trips[] = {
      {{-2.5f, -2.5f}, {2.5f, 2.5f}}, {{2.5f, 2.5f}, {-2.5f, -2.5f}}, {{0, -2.5f}, {0, 2.5f}},
      {{-2.5f, 2}, {2.5f, -2}},       {{2.5f, 1}, {-2.9f, 0.5f}},     {{-2.5f, -2.5f}, {2.5f, 2.5f}},
      {{0, -2.5f}, {2.5f, 2.5f}},     {{-2.5f, -2.5f}, {0, 2.5f}},    {{-2.45f, -2.45f}, {2.45f, 2.45f}}};
  const NavGrid grid(bounds, 0.25f, walls);
  for (const auto& [from, to] : trips) {
    const std::vector<Vector2> way = grid.FindPath(from, to);
    EXPECT_EQ(way, NavGrid(bounds, 0.25f, walls).FindPath(from, to)) << from.x << " " << from.y;
    EXPECT_GT(way.size(), 1u);
  }
}

// A crowd's ways make the game's course: through a cluttered floor, where a search often finds a cheaper way to a cell
// that waits to be looked at, each way must stay the one that the search has always found.
TEST(NavGrid, WaysThroughAClutteredFloorStayAsTheyWere) {
  const std::vector<Rect> furniture{{{-2.87758398f, -2.90071321f}, {-2.02579689f, -2.31977081f}},
                                    {{2.46017694f, -2.32523012f}, {3.25524426f, -1.79622078f}},
                                    {{0.576600552f, 1.70070219f}, {0.824425697f, 2.34698296f}},
                                    {{2.79485607f, -2.55799484f}, {3.83438444f, -2.08181834f}},
                                    {{-0.621098995f, 2.75712729f}, {0.0662513077f, 3.52878571f}},
                                    {{2.96206999f, 0.982203007f}, {3.6695447f, 1.48215783f}},
                                    {{-1.27628982f, -0.460186005f}, {-0.265907288f, -0.16700381f}},
                                    {{-2.46738482f, 2.11611557f}, {-1.89350963f, 2.32035804f}},
                                    {{-0.223997355f, -1.24993229f}, {0.663583815f, -0.472566187f}},
                                    {{-2.90720773f, 1.67853117f}, {-2.34451032f, 2.07121229f}},
                                    {{2.72992754f, 0.280966043f}, {3.73064208f, 0.875144958f}},
                                    {{0.740497589f, -2.0325036f}, {2.05537462f, -1.37204993f}},
                                    {{-0.257597923f, 1.35407829f}, {0.34052968f, 1.98166931f}},
                                    {{0.456317425f, 1.56853247f}, {1.18760347f, 1.89211202f}}};
  const NavGrid grid({{-3, -3}, {3, 3}}, 0.25f, furniture);
  const std::tuple<Vector2, Vector2, std::vector<Vector2>> trips[] = {
      {{0.347071886f, 2.32931995f},
       {-0.130889893f, -2.22992706f},
       {{0.375f, 1.125f}, {-1.375f, -0.125f}, {-1.125f, -0.875f}, {-0.130889893f, -2.22992706f}}},
      {{1.70360041f, -2.51124811f}, {-2.59021139f, 1.04284096f}, {{-0.875f, -1.125f}, {-2.59021139f, 1.04284096f}}},
      {{-2.3868587f, -1.26778245f}, {0.721527815f, 2.5505476f}, {{-0.125f, 2.375f}, {0.721527815f, 2.5505476f}}}};
  for (const auto& [from, to, way] : trips) EXPECT_EQ(grid.FindPath(from, to), way) << from.x << " " << from.y;
}

// A straight line is taken only where none of its samples is blocked, also when the one blocked cell lies at the edge
// of the line's reach: its first or last row or column, or either end.
TEST(NavGrid, ALineThroughABlockedCellIsNotTakenStraight) {
  const NavGrid grid({{-3, -3}, {3, 3}}, 0.25f, {{{0, 0}, {0.25f, 0.25f}}});
  const std::pair<Vector2, Vector2> trips[] = {{{0.125f, -2}, {0.125f, 2}}, {{0.2f, 2}, {0.05f, -2}},
                                               {{-2, 0.125f}, {2, 0.2f}},   {{2, 0.05f}, {-2, 0.125f}},
                                               {{-1, -1}, {0.3f, 0.3f}},    {{0.3f, 0.3f}, {-1, -1}}};
  for (const auto& [from, to] : trips) {
    EXPECT_GT(grid.FindPath(from, to).size(), 1u) << from.x << " " << from.y << " to " << to.x << " " << to.y;
  }
}

// Two walls that meet only at a corner part the floor: no step squeezes between them.
TEST(NavGrid, ADiagonalStepDoesNotCutBetweenBlockedCornersThatTouch) {
  const NavGrid grid({{-3, -3}, {3, 3}}, 1, {{{-3, 0}, {0, 1}}, {{0, 1}, {3, 2}}});
  const std::vector<Vector2> way = grid.FindPath({-2.5f, -2.5f}, {-2.5f, 2.5f});
  EXPECT_LT(way.back().y, 1) << way.back().x << " " << way.back().y;
}

}  // namespace
