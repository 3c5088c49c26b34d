/*
 * Checks how the player moves about a scene: focusing nodes, swiping to a neighbour, dragging the
 * camera freely and pulling a joystick. It also checks how figures get their depth from their
 * height on the ground, and how a scene object is turned into a UI one. The tests build small
 * nodes from templates, feed touches through the driver, and read the main camera or the node
 * afterwards.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "support/UiTest.h"
#include "ui/UIMgr.h"
#include "ui/scene/FreeSceneDrag.h"
#include "ui/scene/ObjFor25D.h"
#include "ui/scene/SceneUIConvertHelper.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/widgets/JoyStick.h"

// A scene node with a neighbour, which notes what happens to it.
class NotingSceneNode : public BaseSceneNode {
  COMPONENT(NotingSceneNode, BaseSceneNode)

 public:
  Ref<BaseSceneNode> right() const override { return neighbour; }
  void OnFocus() override { notes += "+" + node()->Name(); }
  void LoseFocust() override { notes += "-" + node()->Name(); }

  // Shared by all nodes, so that the order between two of them shows, as in +A-A+B.
  static inline std::string notes;
  Ref<BaseSceneNode> neighbour;
};
REGISTER(NotingSceneNode)

class SceneNavigationTest : public UiTest {
 protected:
  template <class T>
  static Ref<T> Make(const std::string& xml, const Ref<Node>& parent = nullptr) {
    // The wrapping node fills its parent, which gives anchors in the sample something to refer to.
    // The component is found below it.
    return Template::Parse("Sample", "<Node anchor='fill'>" + xml + "</Node>")
        .Instantiate(parent)
        ->GetComponentInChildren<T>();
  }
  static Vector2 CameraAt() { return Vector2(Camera::Main()->node()->Position()); }

  // Waits after the drag so that the camera has come to rest before it is read.
  void Swipe(Vector2 by, Vector2 from = {320, 500}) {
    driver.Drag(from, from + by);
    driver.Wait(0.3);
  }
};

TEST_F(SceneNavigationTest, FocusMovesTheCameraAndTellsBothNodesOnce) {
  const auto a = Make<NotingSceneNode>(R"(<NotingSceneNode name="A" pos="3 1"/>)");
  const auto b = Make<NotingSceneNode>(R"(<NotingSceneNode name="B" pos="40 0"/>)");
  a->Focus();
  // The offset is added to the node's place: 3 - 2 gives 1, and the height stays 1. The plain call
  // after it does not take the offset back, and neither call notes a second focus.
  a->Focus({-2, 0, 0});
  a->Focus();
  EXPECT_EQ(CameraAt(), Vector2(1, 1));
  b->Focus();
  EXPECT_EQ(CameraAt(), Vector2(40, 0));
  EXPECT_EQ(NotingSceneNode::notes, "+A-A+B");
  EXPECT_TRUE(ScenesNavigation::lastFocusNode == a);
}

TEST_F(SceneNavigationTest, OnlyALongSwipeTowardsANeighbourChangesTheView) {
  const auto a = Make<NotingSceneNode>(R"(<NotingSceneNode name="A"/>)");
  a->neighbour = Make<NotingSceneNode>(R"(<NotingSceneNode name="B" pos="40 0"/>)");
  const auto navigation = MakeShared<ScenesNavigation>();
  navigation->AddListener();
  a->Focus();
  // The first two point where A has no neighbour. The third goes the right way, since a swipe to
  // the left leads to the right neighbour, but 80 is too short; 100 below is enough.
  for (const Vector2& by : {Vector2(200, 0), Vector2(0, 200), Vector2(-80, 0)}) {
    Swipe(by);
    EXPECT_EQ(CameraAt(), Vector2(0, 0));
  }
  Swipe({-100, 0});
  EXPECT_TRUE(ScenesNavigation::currentFocusNode() == a->neighbour);
  EXPECT_FALSE(navigation->_IsDraging());
}

TEST_F(SceneNavigationTest, TheSceneFollowsTheFingerWithinItsRange) {
  const auto drag = Make<FreeSceneDrag>(R"(<FreeSceneDrag xDragRange="-2 0.5" yDragRange="-9 9"/>)");
  Make<Component>(R"(<Image size="100"/>)", UIMgr::Instance()->m_WindowContent);
  drag->AddListener();
  // Swipes build on each other, as the camera is not put back between them. 150 to the right moves
  // it by -1.5, so 100 make one unit. 300 more would lead to -4.5 but stop at -2, and 500 back
  // would lead to 3 but stop at 0.5. The height stays 0 throughout.
  const struct {
    Vector2 from, by;
    float cameraX;
  } kSwipes[] = {
      {{100, 200}, {150, 20}, -1.5f}, {{100, 200}, {0, 200}, -1.5f},
      {{100, 200}, {300, 0}, -2},     {{320, 569}, {-40, 0}, -2},  // Over the image.
      {{600, 200}, {-500, 0}, 0.5f},
  };
  for (const auto& swipe : kSwipes) {
    Swipe(swipe.by, swipe.from);
    EXPECT_NEAR(glm::distance(CameraAt(), {swipe.cameraX, 0}), 0, 0.001) << swipe.by.x;
  }
  drag->RemoveListener();
  // While listening, this swipe would have moved the camera to -1.
  Swipe({150, 0}, {100, 200});
  EXPECT_EQ(CameraAt().x, 0.5f);
}

TEST_F(SceneNavigationTest, DepthFollowsTheBaseWhileItIsUpdatedEveryFrame) {
  const auto figure = Make<ObjFor25D>(R"(<Node z="7"><ObjFor25D_Character m_updateZType="OnPerUpdate"/></Node>)");
  const auto depthAt = [&](float y) {
    figure->node()->SetPosition(Vector2(0, y));
    driver.Step();
    return figure->node()->Position().z;
  };
  EXPECT_EQ(depthAt(2), 1.5f);
  // From here the frame no longer writes the depth, so the move down to 1 keeps the old 1.5.
  figure->ChangeUpdateType(EObjFor25DUpdateType::OnCustomUpdate);
  EXPECT_EQ(depthAt(1), 1.5f);
  figure->ChangeUpdateType(EObjFor25DUpdateType::OnPerLateUpdate);
  EXPECT_EQ(depthAt(1), 0.5f);
  figure->SetEnabled(false);
  EXPECT_EQ(depthAt(4), 0.5f);
}

// The pass of each frame passes over what has not moved, so a depth must follow a move, a new depth or a scaling
// of what is above, a new floor and a new bound.
TEST_F(SceneNavigationTest, DepthFollowsWhatIsAboveAndTheFloor) {
  const auto figure = Make<ObjFor25D_Character>(
      R"(<Node name="Group" z="7"><ObjFor25D_Character m_updateZType="OnPerLateUpdate"/></Node>)");
  const Ref<Node> group = figure->node()->Parent();
  // The steps add up. The depth is the world height less the half bound, plus the floor: 2 - 0.5
  // gives 1.5, and the group's move by 1 gives 2.5. The group's own depth does not matter. The
  // floor adds 1, giving 3.5. Scaling by 2 puts the figure at 1 + 2 * 2 = 5, so 5 - 0.5 + 1 is
  // 5.5, with bound and floor unscaled. The larger bound gives 5 - 1.5 + 1 = 4.5.
  const std::vector<std::tuple<std::string, std::function<void()>, float>> changes{
      {"it moves", [&] { figure->node()->SetPosition(Vector2(0, 2)); }, 1.5f},
      {"nothing", [] {}, 1.5f},
      {"the group moves", [&] { group->SetLocalPosition(Vector2(0, 1)); }, 2.5f},
      {"the group's depth", [&] { group->SetLocalDepth(-4); }, 2.5f},
      {"the floor", [&] { figure->m_floorHeight = 1; }, 3.5f},
      {"the group is scaled", [&] { group->SetLocalScale(2); }, 5.5f},
      {"the bound", [&] { figure->m_HalfBound.y = 1.5f; }, 4.5f},
  };
  for (const auto& [change, make, depth] : changes) {
    make();
    driver.Step();
    EXPECT_EQ(figure->node()->Position().z, depth) << change;
  }
}

TEST_F(SceneNavigationTest, AConvertedSpriteCoversTheSamePlace) {
  const auto sprite = Make<SpriteRenderer>(
      R"(<Node name="Shop" pos="1 2" scale="2"><SpriteRenderer name="Coin" sprite="🪙" pos="0.5 0"/></Node>)");
  const auto copy =
      SceneUIConvertHelper::ConvertSceneObjToUIObj(sprite->node()->Parent(), UIMgr::Instance()->m_PopContent);
  driver.Step();
  // Comparing two opposite corners covers both place and size.
  EXPECT_NEAR(glm::distance(copy->Find("Coin")->WorldRect().min, sprite->Bounds().min), 0, 0.001);
  EXPECT_NEAR(glm::distance(copy->Find("Coin")->WorldRect().max, sprite->Bounds().max), 0, 0.001);
}

TEST_F(SceneNavigationTest, TheJoystickPointsWhereTheFingerPulls) {
  const auto stick = Make<JoyStick>(R"(
    <Image component="JoyStick" m_JoyStickArea="." anchor="fill">
      <Icon ref="m_JoyStickBg" size="160"><Icon ref="m_JoyStick" size="40"/></Icon>
    </Image>)",
                                    UIMgr::Instance()->m_WindowContent);
  Input::FeedPress({200, 200});
  // Moves in two stages with frames between them, so that the stick sees a drag and not one jump.
  for (const float y : {220, 260}) {
    driver.Step(2);
    Input::FeedMove({200, y});
  }
  driver.Step(2);
  EXPECT_NEAR(stick->dirValue().y, 1, 0.001);
  // Read with no new input in between: the same pull gives half the value once the stick is not
  // fixed, so the flag counts at the time of reading.
  JoyStick::m_IsFixedJoyStick = false;
  EXPECT_NEAR(stick->dirValue().y, 0.5f, 0.001);
  Input::FeedRelease({200, 260});
  driver.Step(2);
  EXPECT_EQ(stick->dirValue(), Vector2());
}
