#include "engine/ui/Canvas.h"
#include "support/TestSupport.h"

using testing::ElementsAre;

namespace {

std::vector<std::string> g_Calls;

// Writes down its hooks, and runs what a test gives it inside them.
class Probe : public Component {
  COMPONENT(Probe, Component, other, amount)
  METHODS(Add, Say, Ping)

 public:
  void OnCreated() override {
    Note("created");
    whenCreated();
  }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override {
    Note("destroyed");
    whenDestroyed();
  }
  void Note(const std::string& what) { g_Calls.push_back(node()->Name() + " " + what); }
  void Count() { ++amount; }

  Routine Do(Action<> action, int depth) {
    if (depth > 0) co_return co_await Do(action, depth - 1);
    co_await WaitSeconds(0);
    action();
    ++amount;
    co_await NextFrame();
    amount += 10;
  }

  OptionalRef<Node> other;
  float amount = 0;
  Action<> whenCreated, whenTicked, whenDestroyed;

 private:
  void FrameTick() override { whenTicked(); }
  void Add(float more) { amount += more; }
  void Say(const std::string& text) { Note(text); }
  void Ping() { Note("ping"); }
};
REGISTER(Probe)

Ref<Probe> MakeProbe(const std::string& name, const Ref<Node>& parent = nullptr) {
  return Node::Create(name, parent)->AddComponent<Probe>();
}

TEST(Scene, HooksRunInHierarchyOrderAndAComponentMayHideItself) {
  const auto root = Node::CreateDormant("root");
  const auto a = MakeProbe("a", root), b = MakeProbe("b", root);
  MakeProbe("a1", a->node());
  b->whenCreated = [b] { b->SetActive(false); };
  root->Wake();
  Frame::Step();
  Destroy(root);
  EXPECT_TRUE(a);
  Frame::Step();
  EXPECT_FALSE(a);
  EXPECT_THROW(a->Count(), std::runtime_error);
  EXPECT_THAT(g_Calls,
              ElementsAre("a created", "a enabled", "a1 created", "a1 enabled", "b created", "a first", "a1 first",
                          "a disabled", "a1 disabled", "a destroyed", "a1 destroyed", "b destroyed"));
}

TEST(Scene, AThrowingTickIsLoggedAndTheFrameGoesOn) {
  const auto a = MakeProbe("a"), b = MakeProbe("b");
  a->whenTicked = [a] {
    DestroyImmediate(a->node());
    a->Count();
  };
  b->whenTicked = Bind(b, &Probe::Count);
  const ExpectedError error("Probe::FrameTick");
  Frame::Run(2);
  EXPECT_EQ(b->amount, 2);
}

TEST(Scene, ReparentingKeepsTheWorldPlaceUnderMirroredAndFlatParents) {
  const auto mirrored = Node::Create("mirrored"), flat = Node::Create("flat"), node = Node::Create("node");
  mirrored->SetLocalScale(Vector3(-2, 2, 1));
  mirrored->SetLocalRotation(90);
  mirrored->SetPosition(Vector3(1, 1, 1));
  flat->SetLocalScale(0);
  node->SetPosition(Vector3(3, 4, 5));
  node->SetParent(mirrored);
  EXPECT_LT(glm::distance(node->Position(), Vector3(3, 4, 5)), 1e-5);
  EXPECT_LT(glm::distance(node->LocalToWorld().xAxis, Vector2(1, 0)), 1e-5);
  node->SetParent(flat);
  EXPECT_TRUE(std::isfinite(node->LocalPosition().x + node->LocalScale().x));
  EXPECT_THROW(flat->SetParent(node), std::logic_error);
}

// Placing a node in the world keeps the inverse of the last parent's axes: each parent in turn, also one that is
// turned or scaled after the node was placed under it, must give the place that its own inverse gives, to the bit.
TEST(Scene, PlacingInTheWorldFollowsEachParentsAxes) {
  const auto plain = Node::Create("plain"), turned = Node::Create("turned"), scaled = Node::Create("scaled");
  plain->SetLocalPosition(Vector3(1, 2, 3));
  turned->SetLocalRotation(30);
  turned->SetLocalPosition(Vector2(-1, 0));
  scaled->SetLocalScale(Vector3(-2, 0.5f, 1));
  const auto node = Node::Create("node");
  const std::vector<std::pair<Ref<Node>, std::function<void()>>> steps{{plain, {}},
                                                                       {turned, {}},
                                                                       {turned, {}},
                                                                       {scaled, {}},
                                                                       {plain, {}},
                                                                       {turned, [&] { turned->SetLocalRotation(-45); }},
                                                                       {scaled, [&] { scaled->SetLocalScale(3); }}};
  for (size_t i = 0; i < steps.size(); ++i) {
    const auto& [parent, change] = steps[i];
    node->SetParent(parent, false);
    node->SetPosition(Vector3(1.5f, -2.25f, 4));
    if (change) change();
    const Vector3 target(0.25f * i, 3 - 0.5f * i, 1);
    node->SetPosition(target);
    EXPECT_EQ(node->LocalPosition(), parent->InverseTransformPoint(target)) << i;
    EXPECT_LT(glm::distance(node->Position(), target), 1e-5) << i;
  }
}

// A move reaches every node below that has worked out its place since the last move, also one that moved by itself
// meanwhile, and none that has left or been destroyed.
TEST(Scene, AMoveReachesEveryChildThatReadItsPlaceAndNoneThatLeft) {
  const auto root = Node::Create("root"), other = Node::Create("other");
  std::vector<Ref<Node>> children;
  for (int i = 0; i < 4; ++i) children.push_back(Node::Create(std::to_string(i), root));
  const auto grandchild = Node::Create("grandchild", children[2]);
  for (const auto& child : children) child->Position();
  grandchild->Position();
  children[0]->SetLocalPosition(Vector2(1, 0));
  children[0]->Position();
  children[1]->SetParent(other);
  DestroyImmediate(children[3]);
  root->SetPosition(Vector3(5, 0, 0));
  other->SetPosition(Vector3(0, 7, 0));
  EXPECT_EQ(children[0]->Position(), Vector3(6, 0, 0));
  EXPECT_EQ(children[1]->Position(), Vector3(0, 7, 0));
  EXPECT_EQ(grandchild->Position(), Vector3(5, 0, 0));
  root->SetPosition(Vector3(2, 0, 0));
  EXPECT_EQ(children[0]->Position(), Vector3(3, 0, 0));
  EXPECT_EQ(grandchild->Position(), Vector3(2, 0, 0));
}

// A move works out only the places below again and keeps their axes and their places in their parents; a turn or a
// scaling, even one that follows a move nobody has read yet, must reach the axes of every node below, and a new size
// the places of its children. Each world must equal, to the bit, that of a chain built anew with the same fields.
TEST(Scene, AWorldKeptAcrossMovesAndTurnsIsTheOneWorkedOutAnew) {
  struct Step {
    int node;
    char change;  // 'x' a move, 'z' a new depth, 'r' a turn, 's' a scaling, 'w' a new size.
    float value;
    int read;  // The deepest node whose world is read after the step, -1 for none.
  };
  const Step steps[] = {{1, 'x', 0.3f, 3}, {0, 'r', 30, -1},  {1, 'z', 2, 3},  {2, 'x', -1.7f, -1}, {0, 's', -1.5f, 1},
                        {3, 'r', 12, 3},   {1, 'w', 3, 3},    {1, 'x', 4, -1}, {2, 's', 3, 3},      {0, 'x', 9, 2},
                        {0, 'x', 1, -1},   {1, 'w', 0.5f, 3}, {1, 'r', -45, 3}};
  std::vector<Ref<Node>> chain;
  for (int i = 0; i < 4; ++i) chain.push_back(Node::Create(std::to_string(i), i > 0 ? chain.back() : nullptr));
  chain[2]->SetLocalRotation(20);
  // Its anchor point is its parent's corner, which moves with the parent's size.
  chain[2]->SetAnchors({0, 0}, {0, 0});
  chain[3]->SetLocalPosition(Vector3(0.5f, 0.25f, 1));
  for (const auto& node : chain) node->Position();
  for (const Step& step : steps) {
    Node& node = *chain[step.node];
    const Vector3 at = node.LocalPosition();
    if (step.change == 'x') node.SetLocalPosition(Vector2(at.x + step.value, at.y - step.value));
    if (step.change == 'z') node.SetLocalDepth(step.value);
    if (step.change == 'r') node.SetLocalRotation(step.value);
    if (step.change == 's') node.SetLocalScale(Vector3(step.value, 2, 1));
    if (step.change == 'w') node.SetSizeDelta(Vector2(step.value));
    for (int i = 0; i <= step.read; ++i) chain[i]->Position();

    std::vector<Ref<Node>> anew;
    for (const auto& kept : chain) {
      anew.push_back(Node::Create("anew", anew.empty() ? nullptr : anew.back()));
      anew.back()->SetAnchors(kept->AnchorMin(), kept->AnchorMax());
      anew.back()->SetSizeDelta(kept->SizeDelta());
      anew.back()->SetAnchoredPosition(kept->AnchoredPosition());
      anew.back()->SetLocalDepth(kept->LocalPosition().z);
      anew.back()->SetLocalRotation(kept->LocalRotation());
      anew.back()->SetLocalScale(kept->LocalScale());
    }
    for (size_t i = 0; i < chain.size(); ++i) {
      const Affine &kept = chain[i]->LocalToWorld(), &expected = anew[i]->LocalToWorld();
      EXPECT_EQ(kept.xAxis, expected.xAxis) << step.change << " of " << step.node << ", node " << i;
      EXPECT_EQ(kept.yAxis, expected.yAxis) << step.change << " of " << step.node << ", node " << i;
      EXPECT_EQ(chain[i]->Position(), anew[i]->Position()) << step.change << " of " << step.node << ", node " << i;
    }
    DestroyImmediate(anew.front());
  }
  DestroyImmediate(chain.front());
}

// What keeps a result worked out from a node's world, such as a depth, may keep it while the node's move stamp stays:
// it must change with every change that can move the node, from however far above, also one that something else has
// read since, and with none that cannot.
TEST(Scene, AMoveStampChangesWithEveryChangeThatCanMoveTheNode) {
  const auto root = Node::Create("root"), parent = Node::Create("parent", root), node = Node::Create("node", parent);
  const auto sibling = Node::Create("sibling", parent), other = Node::Create("other");
  node->SetAnchors({0, 0}, {0, 0});  // Its place follows its parent's size.
  node->Position();
  sibling->Position();
  const std::vector<std::tuple<std::string, std::function<void()>, bool>> changes{
      {"the root moves", [&] { root->SetLocalPosition(Vector2(1, 2)); }, true},
      {"the root moves and the node is read",
       [&] {
         root->SetLocalPosition(Vector2(2, 2));
         node->Position();
       },
       true},
      {"the parent's depth", [&] { parent->SetLocalDepth(3); }, true},
      {"the root turns", [&] { root->SetLocalRotation(30); }, true},
      {"the parent is scaled", [&] { parent->SetLocalScale(2); }, true},
      {"the parent's size", [&] { parent->SetSizeDelta(Vector2(4, 2)); }, true},
      {"its own depth", [&] { node->SetLocalDepth(1); }, true},
      {"a sibling moves", [&] { sibling->SetLocalPosition(Vector2(0, 5)); }, false},
      {"another parent", [&] { node->SetParent(other); }, true},
      {"the old parent moves", [&] { parent->SetLocalPosition(Vector2(5, 0)); }, false},
      {"the same place again", [&] { node->SetLocalPosition(node->LocalPosition()); }, false},
  };
  for (const auto& [change, make, moves] : changes) {
    const uint32_t stamp = node->MoveStamp();
    make();
    EXPECT_EQ(node->MoveStamp() != stamp, moves) << change;
  }
}

TEST(Scene, AnchoredChildrenFollowTheirParentsRectangle) {
  const auto parent = Node::Create("parent"), bar = Node::Create("bar", parent);
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetSizeDelta({-20, 30});
  EXPECT_EQ(bar->Position().y, 0);
  parent->SetSize({200, 100});
  EXPECT_EQ(bar->WorldRect(), (Rect{{-90, 20}, {90, 50}}));
}

TEST(Scene, ACloneRemapsReferencesInsideItselfOnly) {
  const auto outside = Node::Create("outside");
  const auto cell = MakeProbe("cell"), inner = MakeProbe("inner", cell->node());
  cell->other = inner->node();
  cell->amount = 3;
  inner->other = outside;
  const auto copy = Instantiate(cell, cell->node());
  EXPECT_EQ(copy->amount, 3);
  EXPECT_EQ(copy->other, copy->node()->Find("inner"));
  EXPECT_EQ(copy->other->GetComponent<Probe>()->other, outside);
}

// Frames come every 1/60 s: x and y are first due in the same one, y sooner though doomed later.
TEST(Scene, WhatIsDestroyedLaterGoesWhenDueInTheOrderItWasDoomed) {
  std::map<std::string, Ref<Probe>> probes;
  for (const char* name : {"late", "x", "y", "z", "w", "v", "gone"}) probes[name] = MakeProbe(name);
  Frame::Step();
  const auto doom = [&](const char* name, float delay) { Destroy(probes.at(name)->node(), delay); };
  doom("late", 0.31f);
  doom("x", 0.19f);
  doom("w", 0.19f);
  doom("y", 0.185f);
  doom("z", 0);
  doom("w", 0.05f);
  doom("gone", 0.1f);
  DestroyImmediate(probes.at("gone")->node());
  probes.at("x")->whenDestroyed = [&] { doom("v", 0); };  // Due at once, in the same frame.
  g_Calls.clear();
  const auto destroyed = [] {
    std::vector<std::string> calls;
    std::ranges::copy_if(g_Calls, std::back_inserter(calls),
                         [](const auto& call) { return call.ends_with("destroyed"); });
    return calls;
  };
  Frame::Run(11);
  EXPECT_THAT(destroyed(), ElementsAre("z destroyed", "w destroyed"));
  Frame::Step();
  EXPECT_THAT(destroyed(), ElementsAre("z destroyed", "w destroyed", "x destroyed", "y destroyed", "v destroyed"));
  EXPECT_TRUE(probes.at("late"));
  Frame::Run(7);
  EXPECT_FALSE(probes.at("late"));
  EXPECT_EQ(g_Calls.back(), "late destroyed");
}

// Leaves the tick list while it sleeps, or, for comparison, stays in it and ticks to no effect.
class Sleeper : public Component {
  COMPONENT(Sleeper, Component)

 public:
  void FrameTick() override {
    if (asleep) return;
    log->push_back(node()->Name());
    act(*this);
  }
  void OnEnabled() override { asleep = false; }
  void Sleep() {
    if (leavesTheList) SleepFrameTicks();
    asleep = !leavesTheList;
  }
  void Wake() {
    if (leavesTheList) WakeFrameTicks();
    asleep = false;
  }

  bool leavesTheList = true, asleep = false;
  std::vector<std::string>* log = nullptr;
  std::function<void(Sleeper&)> act;
};
REGISTER(Sleeper)

// The ticks that a crowd of sleepers takes over some frames, each of them sleeping, waking another, disabling or
// enabling another from within its tick, by a fixed pattern of the frame and its place.
std::vector<std::string> TicksOfSleepers(bool leaveTheList) {
  constexpr int kSleepers = 7, kFrames = 40;
  std::vector<std::string> log;
  std::vector<Ref<Sleeper>> sleepers;
  int frame = 0;
  for (int i = 0; i < kSleepers; ++i) {
    const auto sleeper = Node::Create(fmt::format("s{}", i))->AddComponent<Sleeper>();
    sleeper->leavesTheList = leaveTheList;
    sleeper->log = &log;
    sleeper->act = [&, i](Sleeper& self) {
      const unsigned pattern = static_cast<unsigned>(frame * 7919 + i * 104729) % 211;
      const auto other = [&](unsigned salt) { return sleepers.at((pattern / salt + i + 1) % kSleepers); };
      if (pattern % 3 == 0) self.Sleep();
      if (pattern % 4 == 0) other(4)->Wake();
      if (pattern % 5 == 0) other(5)->Wake();
      if (pattern % 11 == 0) other(11)->SetEnabled(false);
      if (pattern % 7 == 0) other(7)->SetEnabled(true);
      if (pattern % 13 == 0) {  // Asleep and awake again before the end of its own tick.
        self.Sleep();
        self.Wake();
      }
    };
    sleepers.push_back(sleeper);
  }
  for (frame = 0; frame < kFrames; ++frame) {
    log.push_back(fmt::format("frame {}", frame));
    if (frame % 6 == 0) sleepers[frame % kSleepers]->Wake();  // Between passes.
    if (frame % 9 == 0) sleepers[(frame + 3) % kSleepers]->SetEnabled(true);
    Frame::Step();
  }
  for (const auto& sleeper : sleepers) DestroyImmediate(sleeper->node());
  return log;
}

TEST(Scene, ASleepingTickComesBackToItsPlaceInTheOrder) {
  const std::vector<std::string> staying = TicksOfSleepers(false), leaving = TicksOfSleepers(true);
  // The pattern does sleep: fewer ticks than frames times sleepers.
  EXPECT_LT(staying.size(), 40 * 8 * 3 / 4);
  EXPECT_EQ(leaving, staying);
}

// What is found by type on a node or up its parents may be kept while the node's stamp, or the version, stays.
TEST(Scene, ANodesShapeChangesWithItsComponentsAndChildrenOnly) {
  const auto outer = Node::Create("outer"), screen = Node::Create("screen", outer), item = Node::Create("item", screen);
  const auto canvas = screen->AddComponent<Canvas>();
  const auto other = Node::Create("other");
  Ref<Component> added;
  // Each with whether the item's own stamp moves: its own components and children are what it stands for.
  const std::vector<std::tuple<std::string, std::function<void()>, bool>> changes{
      {"adds a component", [&] { added = item->AddComponent<Probe>(); }, true},
      {"loses a component", [&] { DestroyComponentImmediate(added); }, true},
      {"gains children",
       [&] {
         Node::Create("child", item);
         Node::Create("doomed", item);
       },
       true},
      {"loses a child", [&] { item->GetChild(0)->SetParent(other); }, true},
      {"loses a child by destruction", [&] { DestroyImmediate(item->GetChild(0)); }, true},
      {"moves", [&] { item->SetParent(other); }, false},
  };
  for (const auto& [change, make, own] : changes) {
    const uint64_t stamp = item->ShapeStamp(), version = Node::ShapeVersion();
    make();
    EXPECT_EQ(item->ShapeStamp() != stamp, own) << change;
    EXPECT_NE(Node::ShapeVersion(), version) << change;
  }
  const uint64_t stamp = item->ShapeStamp();
  item->SetActive(false);
  item->SetLocalPosition(Vector2(3, 4));
  EXPECT_EQ(item->ShapeStamp(), stamp);

  // The root canvas keeps its answer only while the tree keeps its shape.
  const std::vector<std::tuple<std::string, std::function<void()>, bool>> canvasChanges{
      {"an ancestor becomes a canvas", [&] { outer->AddComponent<Canvas>(); }, false},
      {"moved out of it", [&] { screen->SetParent(other); }, true},
      {"moved back", [&] { screen->SetParent(outer); }, false},
      {"the ancestor stops being one", [&] { DestroyComponentImmediate(outer->GetComponent<Canvas>()); }, true},
  };
  EXPECT_TRUE(canvas->IsRootCanvas());
  for (const auto& [change, make, root] : canvasChanges) {
    make();
    EXPECT_EQ(canvas->IsRootCanvas(), root) << change;
  }
}

// A tree built below a node that is not active tells only of its shape meanwhile: waking its root tells the walks of
// all of it and runs the hooks of what was built. An active node is not built on so.
TEST(Scene, ATreeBuiltBelowAnInactiveNodeIsToldOfByItsRootWhenItWakes) {
  g_Calls.clear();
  const auto root = Node::CreateDormant("root");
  std::vector<Node*> changed;
  Node::TakeChangedNodes(changed);
  const uint64_t rootStamp = root->ShapeStamp();
  Node& child = Node::CreateBelowInactive("child", *root, 1);
  EXPECT_NE(root->ShapeStamp(), rootStamp);
  const uint64_t childStamp = child.ShapeStamp();
  Component& probe = child.AddComponentWhileInactive(Probe::StaticClass());
  EXPECT_NE(child.ShapeStamp(), childStamp);
  Node::CreateBelowInactive("grandchild", child, 0).SetActive(false);
  EXPECT_TRUE(Node::TakeChangedNodes(changed));
  EXPECT_THAT(changed, testing::IsEmpty());
  EXPECT_THAT(g_Calls, testing::IsEmpty());

  root->Wake();
  EXPECT_TRUE(Node::TakeChangedNodes(changed));
  EXPECT_THAT(changed, testing::Contains(root.Get()));
  EXPECT_THAT(g_Calls, ElementsAre("child created", "child enabled"));
  EXPECT_EQ(probe.node(), &child);
  EXPECT_EQ(root->Find("child/grandchild")->ActiveInHierarchy(), false);
  EXPECT_THROW(Node::CreateBelowInactive("refused", *root, 0), std::logic_error);
  EXPECT_THROW(root->AddComponentWhileInactive(Probe::StaticClass()), std::logic_error);
}

TEST(Callbacks, BindIsSkippedAndKeepStillRunsAfterTheOwnerIsGone) {
  const auto probe = MakeProbe("a");
  float seen = 0;
  const Action<> bound = Bind(probe, [&] { seen = -1; });
  const Action<> kept = Keep(probe, [&seen, self = probe.Get()] { seen = self->amount; });
  probe->amount = 7;
  Destroy(probe->node());
  Frame::Step();
  kept();
  bound();
  EXPECT_EQ(seen, 7);
}

TEST(Callbacks, ListenersAreKnownByMethodAndMayLeaveDuringACall) {
  const auto a = MakeProbe("a"), b = MakeProbe("b");
  Event<> event;
  event.Add([&] { event.Remove(Bind(a, &Probe::Count)); });
  EXPECT_TRUE(event.Add(Bind(a, &Probe::Count)));
  EXPECT_FALSE(event.Add(Bind(a, &Probe::Count)));
  EXPECT_TRUE(event.Add(Bind(b, &Probe::Count)));
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(a->amount, 1);
  EXPECT_EQ(b->amount, 2);
}

TEST(Reflection, MethodsAreCalledByName) {
  const auto probe = MakeProbe("a");
  g_Calls.clear();
  probe->node()->SendMessage("Add", "1.5");
  probe->node()->SendMessage("Say", "hello");
  probe->node()->SendMessage("Ping");
  EXPECT_FALSE(probe->node()->SendMessage("Count"));
  EXPECT_EQ(probe->amount, 1.5f);
  EXPECT_THAT(g_Calls, ElementsAre("a hello", "a ping"));
}

ENUM(EMood, Calm, 开心 = 5, Cross)

struct Entry {
  EMood mood = EMood::Calm;
  std::optional<std::vector<int64_t>> counts;
  OrderedMap<EMood, Shared<Entry>> friends;
  FIELDS(mood, counts, friends)
};

TEST(Reflection, DeepCopiesShareNothing) {
  Entry entry{EMood::Cross, std::vector<int64_t>{INT64_MAX}, {}};
  entry.friends[EMood::开心] = MakeShared<Entry>();
  const Entry copy = DeepCopy(entry);
  entry.friends[EMood::开心]->mood = EMood::Cross;
  EXPECT_EQ(copy.friends.at(*ParseEnum<EMood>("开心"))->mood, EMood::Calm);
  EXPECT_EQ(copy.counts, entry.counts);
  EXPECT_EQ(EnumName(static_cast<EMood>(6)), "Cross");
}

// Classes that do and do not have the face, at various places relative to their Object.
struct CastFace {
  virtual ~CastFace() = default;
  int face = 7;
};
template <int N>
struct CastFaceAfter : Object, CastFace {
  char padding[N + 1] = {};
};
template <int N>
struct CastFaceBefore : CastFace, Object {
  char padding[N + 1] = {};
};
template <int N>
struct CastFaceless : Object {
  char padding[N + 1] = {};
};

TEST(Reflection, KnownCastsAgreeWithTheLanguagesAcrossMoreClassesThanItKeeps) {
  const std::vector<std::shared_ptr<Object>> objects = {
      std::make_shared<CastFaceAfter<0>>(),  std::make_shared<CastFaceBefore<0>>(), std::make_shared<CastFaceless<0>>(),
      std::make_shared<CastFaceAfter<1>>(),  std::make_shared<CastFaceBefore<1>>(), std::make_shared<CastFaceless<1>>(),
      std::make_shared<CastFaceAfter<2>>(),  std::make_shared<CastFaceBefore<2>>(), std::make_shared<CastFaceless<2>>(),
      std::make_shared<CastFaceAfter<3>>(),  std::make_shared<CastFaceBefore<3>>(), std::make_shared<CastFaceless<3>>(),
      std::make_shared<CastFaceBefore<0>>(), std::make_shared<CastFaceAfter<0>>()};
  // In turn, and each twice running, so that some are answered from what was kept and others after it was replaced.
  for (int round = 0; round < 3; ++round) {
    for (const auto& object : objects) {
      for (int again = 0; again < 2; ++again) {
        CastFace* const face = KnownCast<CastFace>(object.get());
        ASSERT_EQ(face, dynamic_cast<CastFace*>(object.get()));
        if (face) EXPECT_EQ(KnownCast<Object>(face), object.get());
      }
    }
  }
  EXPECT_EQ(KnownCast<CastFace>(static_cast<Object*>(nullptr)), nullptr);
}

TEST(Routines, ANestedRoutineMayStopReplaceHideOrDestroyItsOwner) {
  const std::vector<Action<Ref<Probe>>> endings = {
      [](Ref<Probe> probe) { probe->StopRoutine("job"); },
      [](Ref<Probe> probe) { probe->StartRoutine("job", Routine()); },
      [](Ref<Probe> probe) { probe->SetActive(false); },
      [](Ref<Probe> probe) { DestroyImmediate(probe->node()); },
  };
  for (const auto& ending : endings) {
    const auto probe = MakeProbe("a");
    const auto pinned = std::static_pointer_cast<Probe>(probe->Pin());
    probe->StartRoutine("job", probe->Do([=] { ending(probe); }, 4));
    EXPECT_EQ(pinned->amount, 0);
    Frame::Run(3);
    EXPECT_EQ(pinned->amount, 1);
    EXPECT_EQ(RunningRoutineCount(), 0);
  }
}

Routine WaitAround(std::vector<double>* times, std::string name) {
  co_await WaitSeconds(1);
  times->push_back(Host::RealSeconds());
  co_await WaitRealSeconds(1);
  times->push_back(Host::RealSeconds());
  co_await WaitUntil([name] { return static_cast<bool>(Scene::Find(name)); });
  throw std::runtime_error("found " + name);
}

TEST(Routines, WaitsFollowTheirClocksAndAnExceptionEndsOnlyTheRoutine) {
  std::vector<double> times;
  Time::SetScale(0.5f);
  const auto handle = MakeProbe("a")->StartRoutine(WaitAround(&times, "a node whose name is too long to be inline"));
  Frame::RunFor(4);
  EXPECT_THAT(times, ElementsAre(testing::DoubleNear(2, 1e-3), testing::DoubleNear(3, 1e-3)));
  const ExpectedError error("found a node");
  Node::Create("a node whose name is too long to be inline");
  Frame::Step();
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
