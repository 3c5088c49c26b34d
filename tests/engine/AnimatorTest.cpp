/*
 * Runs Animators on small node trees, with controllers parsed from inline markup, and checks
 * poses, events, transitions, behaviours and timekeeping frame by frame. The fixture's Use sets a
 * controller and steps one frame, which enters the first state at time 0; the frames run after
 * that count as a sixtieth of a second each, so 30 of them are half a second. Listeners,
 * behaviours and some events write to one shared list of notes, whose order the tests compare. The
 * later tests add a Camera, because an animator far from the view leaves out part of its work, and
 * its time, states and events must not suffer from that.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Appearance.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TestSupport.h"

using testing::ElementsAre;

namespace {

// Shared by the whole file and not emptied by the fixture, so entries outlast the test that made
// them. Hence the clear() before some comparisons and the std::exchange in others, which takes the
// notes and leaves the list empty.
std::vector<std::string> notes;

// Receives the events that controllers call by name. Use puts it on the root, above the animated
// node, so an event has to find its receiver among the ancestors.
class AnimationListener : public Component {
  COMPONENT(AnimationListener, Component)
  METHODS(Note, Vanish)

 public:
  void Note(const std::string& what) { notes.push_back(what); }
  // The listener's node is the root, so this takes the animated node and its Animator away at
  // once, while that Animator is still in the middle of calling.
  void Vanish() { DestroyImmediate(node()); }
};
REGISTER(AnimationListener)

class NotingBehaviour : public StateBehaviour {
  REFLECTED(NotingBehaviour, StateBehaviour)

 public:
  // The state is asked of the host rather than stored, so the notes also show that CurrentState is
  // already the new state on entering and still the old one on leaving.
  void OnStateEnter(const Ref<Animator>& host) override { notes.push_back("enter " + host->CurrentState()); }
  void OnStateUpdate(const Ref<Animator>& host) override { notes.push_back("update " + host->CurrentState()); }
  void OnStateExit(const Ref<Animator>& host) override { notes.push_back("exit " + host->CurrentState()); }
};
// Makes the class known by name, which is how behaviour="NotingBehaviour" in a controller finds
// it.
REGISTER(NotingBehaviour)

// Has nothing to do while its state lasts.
class EnteringBehaviour : public StateBehaviour {
  REFLECTED(EnteringBehaviour, StateBehaviour)

 public:
  void OnStateEnter(const Ref<Animator>& host) override { notes.push_back("enter " + host->CurrentState()); }
};
REGISTER(EnteringBehaviour)

class AnimatorTest : public testing::Test {
 protected:
  // Wraps the states in an Animator element on the first line of the text, which matters to the
  // test that checks line numbers. A further call replaces the controller. The closing step enters
  // the default state, so tests start counting from time 0.
  void Use(const std::string& states) {
    root->AddComponent<AnimationListener>();
    animator->controller = AnimatorController::Parse("Test.anim", "<Animator>" + states + "</Animator>");
    Frame::Step();
  }

  // Members are initialised in the order they are declared, and each node here is the parent of
  // the next, so the order must stay.
  Ref<Node> root = Node::Create("Root"), node = Node::Create("Animated", root), child = Node::Create("Child", node);
  Ref<Animator> animator = node->AddComponent<Animator>();
};

TEST_F(AnimatorTest, PosesAreRelativeToRestAndReturnToIt) {
  child->SetLocalPosition(Vector2(10, 0));
  child->SetLocalScale(2);
  const auto art = child->AddComponent<SpriteRenderer>();
  Use(R"(<State name="A" ease="Linear"><Track node="Child" x="0:0 1:4" scale="3" alpha="0.5" color="#ff0000"
           active="0:true 0.9:false" sprite="Figure_Shadow" SpriteRenderer.fillAmount="0:0 1:1"/></State><State name="B"/>)");
  // Half of the one second state: x is the rest of 10 plus half of 4, 12; scale is the rest of 2
  // times 3, 6. Colour and opacity replace what was there.
  Frame::Run(30);
  EXPECT_NEAR(child->LocalPosition().x, 12, 1e-3);
  EXPECT_EQ(child->LocalScale().y, 6);
  EXPECT_EQ(art->color, (Color{1, 0, 0, 0.5f}));
  EXPECT_NEAR(art->fillAmount, 0.5f, 1e-3);
  EXPECT_TRUE(art->sprite);

  // A position set from outside while the clip runs becomes the new rest. The state does not loop,
  // so after 90 frames it holds its last pose, 20 + 4 = 24.
  child->SetLocalPosition(Vector2(20, 0));
  Frame::Run(60);
  EXPECT_EQ(child->LocalPosition().x, 24);
  EXPECT_FALSE(child->ActiveSelf());

  // B has no tracks, so whatever A posed must go back: x to the later rest of 20, not the first
  // one of 10, and the sprite to none.
  animator->Play("B");
  Frame::Step();
  EXPECT_EQ(child->LocalPosition().x, 20);
  EXPECT_EQ(child->LocalScale().y, 2);
  EXPECT_EQ(art->color, Color::White());
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(art->sprite);
}

// Tracks whose keys fall at the same fractions of the same timing find their place together; each must still keep
// its own ease, fractions, delay, length and looping.
TEST_F(AnimatorTest, TracksKeyedAlikeKeepTheirOwnEaseAndTiming) {
  struct Case {
    const char* states;
    int frames;
    float x, y, rotation = 0, scale = 1;
  };
  // Key times are fractions of the length, not seconds. In the first row 30 frames are half of it:
  // x is 4, while y with InQuad is 8 * 0.5 * 0.5 = 2. In the third, after one second, x is halfway
  // through two seconds, 4, and B, late by 0.25 and one second long, is at 0.75 * 8 = 6. With B
  // two seconds long, as in the fourth, that is 0.375 * 8 = 3. In the fifth, B has looped and is
  // halfway through its second pass.
  const Case cases[] = {
      {R"(<State name="A" ease="Linear"><Track node="Child" x="0:0 1:8" y="0:0 1:8:InQuad" rotation="0:0 1:90"
          scale="0:1 1:3"/></State>)",
       30, 4, 2, 45, 2},
      {R"(<State name="A" ease="Linear"><Track node="Child" x="0:0 1:8" y="0:0 0.5:8"/></State>)", 15, 2, 4},
      {R"(<State name="A" length="2" ease="Linear"><Track node="Child" x="0:0 1:8"/><Clip name="B" delay="0.25"/></State>
          <State name="B" ease="Linear"><Track node="Child" y="0:0 1:8"/></State>)",
       60, 4, 6},
      {R"(<State name="A" length="2" ease="Linear"><Track node="Child" x="0:0 1:8"/>
          <Clip name="B" delay="0.25" length="2"/></State><State name="B" ease="Linear"><Track node="Child" y="0:0 1:8"/></State>)",
       60, 4, 3},
      {R"(<State name="A" ease="Linear"><Track node="Child" x="0:0 1:8"/><Clip name="B" loop="true"/></State>
          <State name="B" ease="Linear"><Track node="Child" y="0:0 1:8"/></State>)",
       90, 8, 4},
      // One that has yet to start leaves the property to the track before it.
      {R"(<State name="A" length="2" ease="Linear"><Track node="Child" x="0:0 1:8"/><Clip name="B" delay="1"/></State>
          <State name="B"><Track node="Child" x="100"/></State>)",
       30, 2, 0},
      // Or shows its first pose, looping or not.
      {R"(<State name="A" length="2" ease="Linear"><Track node="Child" x="0:0 1:8"/><Clip name="B" delay="1" loop="true"/>
          </State><State name="B" ease="Linear"><Track node="Child" y="0:3 1:8"/></State>)",
       30, 2, 3},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.states);
    const Ref<Node> host = Node::Create("Host"), posed = Node::Create("Child", host);
    host->AddComponent<Animator>()->controller =
        AnimatorController::Parse("Test.anim", std::string("<Animator>") + each.states + "</Animator>");
    // Enters the state at time 0, as Use does, so that the frames of the case are all spent inside
    // it.
    Frame::Step();
    Frame::Run(each.frames);
    EXPECT_NEAR(posed->LocalPosition().x, each.x, 1e-3);
    EXPECT_NEAR(posed->LocalPosition().y, each.y, 1e-3);
    EXPECT_NEAR(posed->LocalRotation(), each.rotation, 1e-3);
    EXPECT_NEAR(posed->LocalScale().x, each.scale, 1e-3);
    EXPECT_NEAR(posed->LocalScale().y, each.scale, 1e-3);
    DestroyImmediate(host);
  }
}

TEST_F(AnimatorTest, BorrowedClipsKeepTheirTimingAndStartOverWhenShownAgain) {
  Use(R"(<State name="Show" next="Gone"><Clip name="FadeIn" node="Child" length="0.5"/>
           <Clip name="FadeOut" node="Child" delay="1" length="0.5"/></State><State name="Gone" clip="Hidden"/>)");
  // The state gives no length of its own, so it lasts until its last clip is over: a delay of 1
  // plus 0.5.
  EXPECT_EQ(animator->StateLength("Show"), 1.5f);
  for (int round = 0; round < 2; ++round) {
    // Sampled each 15 frames, a quarter of a second: FadeIn is halfway at 0.25 and done at 0.5,
    // the opacity then holds, and FadeOut, which starts at 1, is halfway at 1.25. The sixth run
    // reaches 1.5, where Gone takes over.
    for (const float alpha : {0.0f, 0.5f, 1.0f, 1.0f, 1.0f, 0.5f}) {
      EXPECT_NEAR(NodeAlpha(*child), alpha, 1e-3);
      Frame::Run(15);
    }
    EXPECT_TRUE(animator->IsInState("Gone"));
    // Hiding and showing the node sends the animator back to its first state on the next frame, so
    // the second round must see the same values from time 0.
    node->SetActive(false);
    node->SetActive(true);
    Frame::Step();
    EXPECT_EQ(node->LocalScale().x, 1);
  }
}

TEST_F(AnimatorTest, EventsFireOncePerPassHoweverLongTheFrame) {
  Use(R"(<State name="Loop" loop="true"><Event call="Note" arg="end"/><Event at="0" call="Note" arg="top"/></State>
         <State name="Once"><Event call="Note" arg="over"/></State>)");
  // Use's step has already fired "top". One second later the pass ends and the next begins in the
  // same frame, which gives "end" and a second "top". An event without a time fires at the end.
  Frame::Run(60);
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("top", "end", "top"));
  // A frame now covers 120 / 60 = 2 seconds, two whole passes, and neither may be skipped or
  // merged with the other.
  animator->speed = 120;
  Frame::Step();
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("end", "top", "end", "top"));
  // Started at its very end, the state must still fire its event, and holding there for the
  // remaining frames must not fire it again.
  for (const float start : {0.0f, 1.0f}) {
    animator->Play("Once", start);
    Frame::Run(5);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("over"));
  }
}

// At this speed and length the frames' sum falls just short of the end of the fifth pass, which is over all the same.
TEST_F(AnimatorTest, EveryPassEndsOnTheFrameItIsDueWhateverTheRounding) {
  Use(R"(<State name="Loop" length="0.15" loop="true"><Event call="Note" arg="end"/></State>)");
  // 36 frames at this speed make 36 / 60 * 1.25 = 0.75 seconds, exactly five passes of 0.15.
  animator->speed = 1.25f;
  Frame::Run(36);
  EXPECT_EQ(std::exchange(notes, {}).size(), 5);
  // The time counts whole passes instead of wrapping to 0, and must be exactly 5 here, not a hair
  // below.
  EXPECT_EQ(animator->NormalizedTime(), 5);
}

TEST_F(AnimatorTest, AnEventMayDestroyTheAnimator) {
  // With next="A" there would be another state to enter once the event has been called, but by
  // then the animator is gone.
  Use(R"(<State name="A" call="Vanish" next="A"/>)");
  Frame::RunFor(2);
  EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, TransitionsFollowParameters) {
  // The last Transition stands outside the states, so it is taken from Walk here although Walk
  // lists none of its own.
  Use(R"(<State name="Idle"><Transition to="Walk" when="speed > 0.5 and !Tired"/></State>
         <State name="Walk"/><State name="Sleep"/><Transition to="Sleep" when="Hour == 22"/>)");
  animator->SetFloat("speed", 1);
  animator->SetBool("Tired", true);
  Frame::Step();
  EXPECT_EQ(animator->CurrentState(), "Idle");
  animator->SetBool("Tired", false);
  Frame::Step();
  EXPECT_EQ(animator->CurrentState(), "Walk");
  animator->SetInteger("Hour", 22);
  // The first of these frames enters Sleep at time 0; the other 30 bring it to half of its one
  // second.
  Frame::Run(31);
  EXPECT_EQ(animator->CurrentState(), "Sleep");
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-3);
}

TEST_F(AnimatorTest, TransitionsWaitForTheirTimeWhateverTheParametersDidMeanwhile) {
  Use(R"(<State name="Idle" length="1"><Transition to="Walk" when="speed > 0" at="0.5"/>
           <Transition to="Run" when="speed > 2"/></State><State name="Walk"/><State name="Run"/>)");
  animator->SetFloat("speed", 1);
  Frame::Run(10);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  animator->SetFloat("speed", 0);
  // Frame 30 is the time the transition waits for, but speed is 0 then, so nothing happens. A
  // condition that comes true later is acted on in the very next frame.
  Frame::Run(20);
  animator->SetFloat("speed", 1);
  Frame::Step();
  EXPECT_EQ(animator->CurrentState(), "Walk");
  animator->Play("Idle");
  // One frame to enter and 24 to go on make 0.4 of the state, short of 0.5, so a condition that
  // has held all along still has to wait.
  Frame::Run(25);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  Frame::Run(10);
  EXPECT_EQ(animator->CurrentState(), "Walk");
  animator->Play("Idle");
  Frame::Run(10);
  // Both conditions hold at 3, and Walk is listed first, but only the transition without a time
  // may be taken this early.
  animator->SetFloat("speed", 3);
  Frame::Step();
  EXPECT_EQ(animator->CurrentState(), "Run");
}

TEST_F(AnimatorTest, APosedNodeDestroyedMidClipIsLeftAndTheOthersArePosed) {
  const Ref<Node> other = Node::Create("Other", node);
  Use(R"(<State name="A" ease="Linear"><Track node="Child" x="0:0 1:4"/><Track node="Other" x="0:0 1:4"/></State>)");
  Frame::Run(15);
  DestroyImmediate(child);
  Frame::Run(15);
  // Both halves of the clip count, the one before the child went and the one after: 30 frames are
  // half of 4.
  EXPECT_NEAR(other->LocalPosition().x, 2, 1e-3);
}

// The track keeps where the node holds its opacity, and must look again whenever that may have moved.
TEST_F(AnimatorTest, AnOpacityTrackFollowsWhereverTheNodeKeepsItsOpacity) {
  const auto art = child->AddComponent<SpriteRenderer>();
  Use(R"(<State name="A" loop="true"><Track node="Child" alpha="0.25"/></State>)");
  Frame::Step();
  EXPECT_EQ(art->color.a, 0.25f);
  // Looked up anew at each call, since the changes below destroy and replace the group.
  const auto group = [&] { return child->GetComponent<CanvasGroup>(); };
  // The steps build on one another, so their order matters. Together they show the rule: a
  // CanvasGroup on the node holds the opacity; without one it is the sprite's, as long as the node
  // has no children; otherwise the track needs a group and gets one, even if it was destroyed a
  // moment ago.
  const std::vector<std::tuple<std::string, std::function<void()>, std::function<float()>>> changes{
      {"a group is added", [&] { child->AddComponent<CanvasGroup>(); }, [&] { return group()->alpha; }},
      {"the group goes", [&] { DestroyComponentImmediate(group()); }, [&] { return art->color.a; }},
      {"the art goes", [&] { DestroyComponentImmediate(art); }, [&] { return group()->alpha; }},
      {"the group it needed goes", [&] { DestroyComponentImmediate(group()); }, [&] { return group()->alpha; }},
      {"art comes back",
       [&] {
         DestroyComponentImmediate(group());
         child->AddComponent<SpriteRenderer>();
       },
       [&] { return child->GetComponent<SpriteRenderer>()->color.a; }},
      {"a child comes", [&] { Node::Create("Grandchild", child); }, [&] { return group()->alpha; }},
  };
  for (const auto& [change, make, alpha] : changes) {
    make();
    // Whatever was there at the change starts from full opacity.
    if (const auto fresh = group()) fresh->alpha = 1;
    // Starting from 1 makes sure that the 0.25 found afterwards was written by the track and not
    // left over.
    if (const auto sprite = child->GetComponent<SpriteRenderer>()) sprite->color.a = 1;
    Frame::Run(2);
    EXPECT_EQ(alpha(), 0.25f) << change;
  }
}

TEST_F(AnimatorTest, OnlyTheLastRequestIsEnteredAndBehavioursDieWithTheHost) {
  Use(R"(<State name="A" behaviour="NotingBehaviour"/><State name="B" behaviour="NotingBehaviour"/>
         <State name="C" behaviour="NotingBehaviour"/>)");
  // Requests wait for the next frame, so CurrentState still says A, and C replaces B before B is
  // ever entered.
  animator->Play("B");
  animator->Play("C");
  EXPECT_EQ(animator->CurrentState(), "A");
  Frame::Run(2);
  // Asking for the state it is already in restarts it, which gives the second "exit C" and "enter
  // C".
  animator->Play("C");
  Frame::Step();
  const auto behaviour = animator->GetBehaviour<NotingBehaviour>();
  EXPECT_TRUE(behaviour);
  // Destroying the node ends the behaviour without an "exit" note: the list below stops at "enter
  // C". The frame that enters a state gives no "update" either, so C has just one, from the second
  // frame.
  DestroyImmediate(node);
  EXPECT_FALSE(behaviour);
  EXPECT_THAT(notes, ElementsAre("enter A", "exit A", "enter C", "update C", "exit C", "enter C"));
}

TEST_F(AnimatorTest, AStateWhoseBehaviourDoesNothingEachFrameLeavesTheOthersTold) {
  notes.clear();
  Use(R"(<State name="Quiet" behaviour="EnteringBehaviour"/><State name="Busy" behaviour="NotingBehaviour"/>)");
  // Passes from Quiet to Busy, back, and to Busy again. Busy must be told of both frames of each
  // stay, so having had nothing to tell Quiet may not be remembered for the next state.
  for (const char* state : {"Busy", "Quiet", "Busy"}) {
    Frame::Run(2);
    animator->Play(state);
    Frame::Step();
  }
  Frame::Run(2);
  EXPECT_THAT(notes, ElementsAre("enter Quiet", "enter Busy", "update Busy", "update Busy", "exit Busy", "enter Quiet",
                                 "enter Busy", "update Busy", "update Busy"));
}

TEST_F(AnimatorTest, MistakesNameFileAndLine) {
  for (const char* state :
       {R"(<State name="A" next="Z"/>)", R"(<State name="A" clip="Z"/>)", R"(<State name="A" lenght="1"/>)",
        R"(<State name="A" behaviour="Animator"/>)", R"(<State name="A"><Clip name="A"/></State>)",
        R"(<State name="A"><Track x="1:0 0:1"/></State>)", R"(<State name="A"><Track node="Z" x="1"/></State>)",
        R"(<State name="A"><Track Animator.state="1"/></State>)", R"(<State name="A"><Event at="0" call="Z"/></State>)",
        R"(<State name="A"><Transition to="A" when="a>1"/></State>)"}) {
    SCOPED_TRACE(state);
    // Set up before the controller is used, because a wrong node or event name can only come to
    // light once the controller meets the node tree, not while its text is parsed.
    const ExpectedError error("Test.anim:2:");
    Use(std::string("\n") + state);
  }
}

TEST_F(AnimatorTest, EveryControllerOfTheGameLoads) {
  for (const auto& bundle : Content::Bundles()) {
    for (const auto& file : bundle->Files(".anim"))
      EXPECT_TRUE(bundle->Load<AnimatorController>(file.stem().string())) << file;
  }
}

}  // namespace

TEST_F(AnimatorTest, FarFromTheViewOnlyWhatTheGameCanTellApartIsPosed) {
  const auto camera = Node::Create("Camera")->AddComponent<Camera>();
  const auto art = child->AddComponent<SpriteRenderer>();
  // Far outside the camera's view, where the animator leaves the child's position alone but goes
  // on with what other code could read: the fill amount, at 33 / 60 = 0.55, and whether the node
  // is active.
  root->SetLocalPosition(Vector2(100, 0));
  Use(R"(<State name="A" ease="Linear" loop="false"><Track node="Child" x="0:0 1:4" SpriteRenderer.fillAmount="0:0 1:1"
           active="0:true 0.5:false"/></State>)");
  Frame::Run(33);
  EXPECT_EQ(child->LocalPosition().x, 0);
  EXPECT_NEAR(art->fillAmount, 0.55f, 0.02f);
  EXPECT_FALSE(child->ActiveSelf());

  root->SetLocalPosition(Vector2(0, 0));
  // Back in view, one frame is enough to catch up: 34 / 60 of 4 is 2.27, as if it had been posed
  // all the time.
  Frame::Step();
  EXPECT_NEAR(child->LocalPosition().x, 2.27f, 0.1f);
  child->SetLocalPosition(Vector2(0, 0));
  root->SetLocalPosition(Vector2(100, 0));
  // An explicit Evaluate poses in full, even far from the view.
  animator->Evaluate();
  EXPECT_NEAR(child->LocalPosition().x, 2.27f, 0.1f);
  // The camera is not under the root, so it is removed here; left behind, it would give later
  // tests a view to be far from.
  DestroyImmediate(camera->node());
}

// Where a controller that poses nothing stands never matters; where the next one's does, from its first frame on.
TEST_F(AnimatorTest, FarFromTheViewAControllerThatPosesIsHeldBackWhateverCameBefore) {
  const auto camera = Node::Create("Camera")->AddComponent<Camera>();
  root->SetLocalPosition(Vector2(100, 0));
  Use(R"(<State name="Think" behaviour="NotingBehaviour"/>)");
  Frame::Run(5);
  animator->controller = AnimatorController::Parse(
      "Posing.anim", R"(<Animator><State name="A" ease="Linear"><Track node="Child" x="0:0 1:4"/></State></Animator>)");
  // One frame enters the new state and 29 go on, without moving the child. The step after the
  // return makes 30, half of 4.
  Frame::Run(30);
  EXPECT_EQ(child->LocalPosition().x, 0);
  root->SetLocalPosition(Vector2(0, 0));
  Frame::Step();
  EXPECT_NEAR(child->LocalPosition().x, 2, 0.1f);
  DestroyImmediate(camera->node());
}

TEST_F(AnimatorTest, OneThatCarriesItsNodeOutOfSightBringsItBack) {
  const auto camera = Node::Create("Camera")->AddComponent<Camera>();
  // The track names no node, so it moves the animator's own. Held back once out of view at around
  // 50, it would never take the key that leads home.
  Use(R"(<State name="A" ease="Linear" loop="false"><Track x="0:0 0.5:50 1:0"/></State>)");
  Frame::Run(30);
  EXPECT_GT(node->LocalPosition().x, 40);
  Frame::Run(40);
  EXPECT_EQ(node->LocalPosition().x, 0);
  DestroyImmediate(camera->node());
}

// Waiting poses nothing, so the animator only keeps time there until something asks it for more.
TEST_F(AnimatorTest, OneThatOnlyKeepsTimeHearsOfWhatAsksForMore) {
  const auto elsewhere = AnimatorController::Parse("Other.anim", R"(<Animator><State name="Elsewhere"/></Animator>)");
  struct Case {
    const char* what;
    std::function<void()> ask;
    std::function<bool()> heard;
  };
  // The waiting state lasts half a second. An event at 0.5 therefore falls due once in the 30
  // frames after it is added, and after a spell in hiding one frame starts over and 29 follow, 29
  // / 30 of a pass.
  const Case cases[] = {
      {"a request", [&] { animator->Play("Go"); }, [&] { return animator->IsInState("Go"); }},
      {"a parameter", [&] { animator->SetBool("go", true); }, [&] { return animator->IsInState("Go"); }},
      {"an event", [&] { animator->AddEvent("Wait", 0.5f, [] { notes.push_back("half"); }); },
       [&] { return notes == std::vector<std::string>{"half"}; }},
      {"another controller", [&] { animator->controller = elsewhere; },
       [&] { return animator->IsInState("Elsewhere"); }},
      // Shown again, it starts over on the next frame.
      {"a spell in hiding",
       [&] {
         node->SetActive(false);
         node->SetActive(true);
       },
       [&] { return animator->IsInState("Wait") && std::abs(animator->NormalizedTime() - 29 / 30.0f) < 1e-4f; }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    notes.clear();
    Use(R"(<State name="Wait" length="0.5" loop="true"><Transition to="Go" when="go"/></State><State name="Go"/>)");
    // Lets the animator settle into keeping time before it is asked for something; asked straight
    // away, it would prove nothing.
    Frame::Run(30);
    each.ask();
    Frame::Run(30);
    EXPECT_TRUE(each.heard());
  }
}

// Three of the same controller at one speed: one seen, one that goes far from the view while it waits, one seen whose
// waiting state has a behaviour that is told every frame. Waiting poses nothing, so the first two only keep time there;
// all three must keep the same time, take their transitions in the same frames, and only the far one leave its looks
// alone when it enters the pose.
// States of different lengths, entered on request and from the start of another controller: one that only keeps
// time moves it on by the length of the state it is in, as one with an event to fire does.
TEST_F(AnimatorTest, OneThatOnlyKeepsTimeGoesByTheLengthOfEachStateItEnters) {
  const auto states = [](const std::string& first) {
    return AnimatorController::Parse("Test.anim", R"(<Animator default=")" + first + R"(">
        <State name="Short" length="0.25" loop="true"/><State name="Long" length="2" loop="true"/>
        <State name="Mid" length="0.7" loop="true"/></Animator>)");
  };
  const auto make = [&](const std::string& name) {
    const auto made = Node::Create(name)->AddComponent<Animator>();
    made->controller = states("Short");
    return made;
  };
  const Ref<Animator> keeping = make("Keeping"), firing = make("Firing");
  // The event does nothing, but having one to fire keeps this animator from merely counting time
  // in Long. The other has no such reason, which makes the pair comparable.
  firing->AddEvent("Long", 1, [] {});
  for (int frame = 0; frame < 80; ++frame) {
    if (frame == 10) {
      for (const auto& each : {keeping, firing}) each->Play("Long");
    }
    if (frame == 30) {
      // Entering halfway checks that the start is taken as a fraction of the new state's length,
      // 0.125 seconds of 0.25.
      for (const auto& each : {keeping, firing}) each->Play("Short", 0.5f);
    }
    if (frame == 50) {
      for (const auto& each : {keeping, firing}) each->controller = states("Mid");
      // The event added earlier was for a state of the previous controller, so Mid needs its own.
      firing->AddEvent("Mid", 1, [] {});
    }
    Frame::Step();
    ASSERT_EQ(keeping->CurrentState(), firing->CurrentState()) << "frame " << frame;
    // Compared exactly, not nearly: the two ways of keeping time must round alike, or their
    // transitions could drift a frame apart.
    ASSERT_EQ(keeping->NormalizedTime(), firing->NormalizedTime()) << "frame " << frame;
  }
  EXPECT_EQ(keeping->CurrentState(), "Mid");
  EXPECT_GT(keeping->NormalizedTime(), 0);
  for (const auto& each : {keeping, firing}) DestroyImmediate(each->node());
}

TEST_F(AnimatorTest, OneThatOnlyKeepsTimeKeepsItAsOneThatDoesMore) {
  const auto camera = Node::Create("Camera")->AddComponent<Camera>();
  const auto states = [](const std::string& behaviour) {
    return AnimatorController::Parse(
        "Test.anim", R"(<Animator><State name="Wait" length="0.3" loop="true" )" + behaviour +
                         R"(><Transition to="Pose" when="go > 0" at="2"/></State><State name="Pose" ease="Linear"
                         length="0.5" next="Wait"><Track node="Child" x="0:1 1:4" active="0:true 0.5:false"/></State>
                         </Animator>)");
  };
  const auto make = [&](const std::string& name, Vector2 at, const std::string& behaviour) {
    const Ref<Node> host = Node::Create(name);
    host->SetLocalPosition(at);
    Node::Create("Child", host);
    const auto made = host->AddComponent<Animator>();
    made->controller = states(behaviour);
    made->speed = 1.5f;
    return made;
  };
  const std::vector<Ref<Animator>> animators = {make("Seen", {0, 0}, ""), make("Far", {0, 0}, ""),
                                                make("Told", {0, 0}, R"(behaviour="NotingBehaviour")")};
  const auto childOf = [](const Ref<Animator>& each) { return each->node()->Find("Child"); };

  int poses = 0;
  bool moved = false;
  // At speed 1.5 a frame is 0.025 seconds, so two passes of 0.3 take 24 frames and the pose 20.
  // Pose is entered at frame 24 and then each 44 frames, at 68, 112 and 156, which makes the four
  // counted below.
  for (int frame = 0; frame < 200; ++frame) {
    // Moved while it is still waiting, so it has to notice that it is out of view when the pose
    // begins.
    if (frame == 10) animators[1]->node()->SetLocalPosition(Vector2(100, 0));
    if (frame == 20) {
      for (const auto& each : animators) each->SetFloat("go", 1);
    }
    Frame::Step();
    const Ref<Animator>&seen = animators[0], &far = animators[1], &told = animators[2];
    for (const auto& other : {far, told}) {
      ASSERT_EQ(other->CurrentState(), seen->CurrentState()) << "frame " << frame;
      ASSERT_EQ(other->NormalizedTime(), seen->NormalizedTime()) << "frame " << frame;
      ASSERT_EQ(childOf(other)->ActiveSelf(), childOf(seen)->ActiveSelf()) << "frame " << frame;
    }
    // The track starts at 1, so a single posed frame would show here. Whether the child is active
    // is compared above for all three, since that may not be left out.
    EXPECT_EQ(childOf(far)->LocalPosition().x, 0) << "frame " << frame;
    EXPECT_EQ(childOf(told)->LocalPosition().x, childOf(seen)->LocalPosition().x) << "frame " << frame;
    // Guards the comparison of positions, which would also hold if no animator had posed anything.
    moved = moved || childOf(seen)->LocalPosition().x > 0;
    if (seen->IsInState("Pose") && seen->NormalizedTime() == 0) ++poses;
  }
  // Entered once two passes have gone, then again after each half-second pose and two more passes.
  EXPECT_EQ(poses, 4);
  EXPECT_TRUE(moved);
  for (const auto& each : animators) DestroyImmediate(each->node());
  DestroyImmediate(camera->node());
}
