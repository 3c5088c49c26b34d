/*
 * Tests set up tweens and sequences, run frames, and then look at the node being moved and at the
 * notes left by callbacks. Each test gets a fresh fixture with its own node and list of notes;
 * callbacks made by Note append to that list, so it shows which events came and in what order. The
 * expected values count on 60 frames to a second, with Frame::Run taking frames and Frame::RunFor
 * seconds.
 */
#include "engine/tween/Tween.h"

#include "engine/ui/CanvasGroup.h"
#include "support/TestSupport.h"

using testing::ElementsAre;

namespace {

class TweenTest : public testing::Test {
 protected:
  Action<> Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }
  float X() const { return node->Position().x; }

  Ref<Node> node = Node::Create("Mover");
  std::vector<std::string> notes;
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    // Step is left out, since a jump is its purpose; for the others, values a thousandth apart may
    // differ by at most 0.05.
    for (int i = 0; i < 1000 && ease != Ease::Step; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << EnumName(ease) << i;
    }
  }
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndLandsExactly) {
  const Tween tween = Tween::Move(node, Vector2(0.3f, 0.7f), 0.5f)
                          .SetDelay(0.5f)
                          .OnStart(Note("start"))
                          .OnComplete(Note("done"))
                          .OnKill(Note("kill"));
  // Moves the node during the delay: the tween must start from -0.1, not from where the node was
  // at creation, and leave z at 2, as its target has just x and y.
  node->SetPosition(Vector3(-0.1f, 0, 2));
  // 45 frames are the delay and half the move. The default ease has covered 0.75 of the way by
  // then: -0.1 + 0.4 * 0.75 = 0.2.
  Frame::Run(45);
  EXPECT_NEAR(X(), 0.2f, 1e-4);
  Frame::Run(15);
  EXPECT_EQ(node->Position(), Vector3(0.3f, 0.7f, 2));
  EXPECT_THAT(notes, ElementsAre("start", "done", "kill"));
  EXPECT_FALSE(tween.Restart().IsActive());
}

TEST_F(TweenTest, CountsLargeNumbersToTheLastDigit) {
  int64_t shown = 0;
  // Doubles of this size lie 1024 apart, so the last digit would be lost if the end value went
  // through one.
  Tween::Count(1, 9'000'000'000'000'000'001, 0.1f, [&shown](int64_t value) { shown = value; });
  Frame::RunFor(0.2);
  EXPECT_EQ(shown, 9'000'000'000'000'000'001);
}

TEST_F(TweenTest, AKeptYoyoCanBePausedAndRestarted) {
  const Tween tween = Tween::Move(node, Vector2(1, 0), 0.5f)
                          .SetLoops(2, LoopType::Yoyo)
                          .SetAutoKill(false)
                          .OnComplete(Note("done"))
                          .Pause();
  Frame::Run(10);
  EXPECT_EQ(X(), 0);
  for (int round = 0; round < 2; ++round) {
    // Restart also sets a paused tween going. Each way takes 30 frames, so the 40 below bring the
    // node back with 10 to spare, and "done" comes once a round, not once a way.
    tween.Restart();
    Frame::Run(30);
    EXPECT_NEAR(X(), 1, 1e-4);
    Frame::Run(40);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(tween.IsComplete());
  }
  EXPECT_THAT(notes, ElementsAre("done", "done"));
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetButItsSequencePlaysOn) {
  Tween::Scale(node, 2, 1).OnComplete(Note("scaled")).OnKill(Note("killed"));
  Tween::Move(nullptr, Vector2(1), 1).OnComplete(Note("nothing"));
  // Its one child loses its target, so even this endless sequence must end, or LiveCount would not
  // come down to 0.
  Sequence::Create().Append(Tween::Rotate(node, 9, 1)).SetLoops(Tween::kForever);
  Sequence::Create()
      .Append(Tween::Move(node, Vector2(1), 1))
      .AppendCallback(Note("inner"))
      .OnComplete(Note("sequence"));
  Frame::Run(5);
  Destroy(node);
  Frame::RunFor(1.5);
  EXPECT_THAT(notes, ElementsAre("inner", "sequence"));
  EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayKillRestartAddAndThrow) {
  const ExpectedError error("oops");
  Tween first, second;
  first = Tween::Delay(0.1f).OnComplete([&] {
    notes.push_back("first");
    second.Kill();
    // Relies on the notes being emptied below before this first runs: the first run finds size 1
    // and restarts, the second finds 2 and does not.
    if (notes.size() == 1) first.Restart();
    for (int i = 0; i < 100; ++i) Tween::Delay(0);
    throw std::runtime_error("oops");
  });
  second = Tween::Delay(0.1f).OnComplete(Note("second"));
  // Completing and killing the tween from inside its own update must still finish it just once.
  Tween::Move(node, Vector2(1), 1).OnUpdate([this] { Tween::KillAll(node, true); }).OnComplete(Note("once"));
  Frame::RunFor(0.05);
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("once"));
  Frame::RunFor(1);
  EXPECT_THAT(notes, ElementsAre("first", "first"));
  EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(TweenTest, ASequenceChainsValuesAndRepeatsItsCallbacks) {
  Sequence::Create()
      .AppendCallback(Note("top"))
      .Append(Tween::Move(node, Vector2(1, 0), 0.5f))
      .Join(Tween::Scale(node, 3, 0.25f).SetDelay(0.25f))
      .Append(Tween::Move(node, Vector2(3, 0), 0.5f).SetEase(Ease::Linear).OnComplete(Note("end")))
      .SetLoops(2);
  // A pass lasts 60 frames. After 10 the scale is still in its delay of 15, and in the second pass
  // it must be back at 1. After 45 it has ended at 3, and the second move is halfway from 1 to 3.
  for (int pass = 0; pass < 2; ++pass) {
    Frame::Run(10);
    EXPECT_EQ(node->LocalScale().x, 1);
    Frame::Run(35);
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_EQ(node->LocalScale().x, 3);
    Frame::Run(15);
  }
  EXPECT_THAT(notes, ElementsAre("top", "end", "top", "end"));
}

TEST_F(TweenTest, CompletingASequenceSkipsItsInnerCallbacks) {
  // Kill(true) jumps to the end with no frame run: the move lands and the sequence's own callback
  // comes, but not the one inside.
  Sequence::Create()
      .Append(Tween::Move(node, Vector2(1, 0), 1))
      .AppendCallback(Note("inner"))
      .OnComplete(Note("done"))
      .Kill(true);
  EXPECT_EQ(X(), 1);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, PathsPassEveryWaypointAndShakesComeBack) {
  for (const PathType type : {PathType::Straight, PathType::CatmullRom}) {
    node->SetPosition(Vector2(0));
    // The second and third points coincide, so one stretch has no length, and its waypoint must
    // still be reported.
    const std::vector<Vector3> points{{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {2, 0, 1}};
    std::vector<int> reached;
    Tween::Path(node, points, 1, type).SetEase(Ease::Linear).SetLookAhead().OnWaypoint([&](int index) {
      reached.push_back(index);
      EXPECT_LT(glm::distance(node->Position(), points[index]), 0.2f);
    });
    Frame::RunFor(1.1);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(node->Position(), points.back());
    // The last stretch runs from (1, 1) to (2, 0), which is -45 degrees; the margin leaves room
    // for the curved path.
    EXPECT_NEAR(node->Rotation(), -45, 10);
  }
  Tween::Shake(node, {0.1f, 0}, 0.3f, 30);
  Frame::Run(1);
  EXPECT_NE(X(), 2);
  Frame::RunFor(0.4);
  EXPECT_EQ(X(), 2);
}

// A walk that stops at a waypoint to do something there, as the explore game's guide does before a fog tile.
TEST_F(TweenTest, APathPausedAtAWaypointStandsOnItAndGoesOnFromThere) {
  node->SetPosition(Vector2(0));
  const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  std::vector<int> reached;
  Tween walk;
  // One frame of the walk passes three waypoints, and it must still stop at the one that asked.
  walk = Tween::Path(node, points, 0.02f).SetEase(Ease::Linear).OnWaypoint([&](int index) {
    reached.push_back(index);
    if (index == 1) walk.Pause();
  });
  Frame::Run(1);
  EXPECT_THAT(reached, ElementsAre(0, 1));
  EXPECT_EQ(node->Position(), points[1]);
  Frame::RunFor(0.3);
  EXPECT_THAT(reached, ElementsAre(0, 1));
  EXPECT_EQ(node->Position(), points[1]);
  walk.Play();
  Frame::Run(1);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(node->Position(), points.back());
  EXPECT_FALSE(walk.IsActive());
}

TEST_F(TweenTest, FadingABareNodeFadesAllBelowIt) {
  // The node starts without a CanvasGroup, so the fade has to add one; Complete then jumps to the
  // end with no frame run.
  Tween::Fade(node, 0.25f, 1).Complete();
  EXPECT_EQ(node->GetComponent<CanvasGroup>()->alpha, 0.25f);
}

}  // namespace
