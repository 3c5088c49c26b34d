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
