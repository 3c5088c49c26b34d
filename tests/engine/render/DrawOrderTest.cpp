/*
 * Tests build or change a node tree, make a new DrawOrder from it, and compare its entries, its
 * hits at a point and some rendered colours with what the tree calls for. BackToFront lists the
 * farthest drawable first, while HitsAt starts with the front one, so the same things come in
 * opposite order in the two. A new order builds on what the last one left, both in walking the
 * tree and in sorting, so several tests change one tree step by step and check after each step.
 * The walk counters and the whole-walk switch are static and outlast a single order.
 */
#include "engine/render/DrawOrder.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectClip.h"
#include "support/DrawnEntries.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DrawOrderTest : public RenderFixture {
 protected:
  static std::vector<std::string> BackToFront() {
    std::vector<std::string> names;
    const DrawOrder order;
    for (const auto& entry : order.Entries()) {
      // Entries also stand for nodes that draw nothing; these have no drawable and are skipped.
      if (entry.drawable) names.push_back(entry.node->Name());
    }
    return names;
  }

  // The point is an offset in pixels from the middle of the screen, with y upwards, so (0, 0) is
  // the centre whatever the screen size.
  static std::vector<std::string> HitsAt(float x, float y) {
    std::vector<std::string> names;
    for (const auto& hit : DrawOrder().HitsAt(Camera::ScreenToWorld(Host::ScreenSize() / 2.0f + Vector2(x, y)))) {
      names.push_back(hit->node()->Name());
    }
    return names;
  }
};

TEST_F(DrawOrderTest, SortsByLayerOrderDepthAndHierarchyKeepingGroupsTogether) {
  Build(R"(<Node>
    <Canvas><Image name="panel"><Image name="icon" z="5"/></Image></Canvas>
    <SpriteRenderer name="raised" sortingOrder="1" z="9"/>
    <SortingGroup z="2">
      <SpriteRenderer name="hat" sortingOrder="50"/>
      <SpriteRenderer name="bubble" sortingLayer="Foreground"/>
      <SpriteRenderer name="body"/>
    </SortingGroup>
    <SpriteRenderer name="near" z="1"/>
    <SpriteRenderer name="nearToo" z="1"/>
    <SpriteRenderer name="far" z="3"/>
    <SpriteRenderer name="hidden" active="false"/>
    <SpriteRenderer name="floor" sortingLayer="Background" sortingOrder="99"/>
  </Node>)");
  // Layers count first, then sorting order, then depth with a larger z farther away, then the
  // tree. The hat's 50 holds just inside its group, so "near" still covers it. The bubble names a
  // layer of its own and leaves the group. In the canvas the icon stays in front of its panel
  // despite its z of 5.
  EXPECT_THAT(BackToFront(),
              ElementsAre("floor", "far", "body", "hat", "near", "nearToo", "raised", "bubble", "panel", "icon"));
}

// A crowd walking about the hall: far more than a few, many at the same depth, and of another order each frame. Those
// at the same depth keep the order of the tree.
TEST_F(DrawOrderTest, ACrowdIsSortedByDepthAndThenByTheTree) {
  std::string crowd = "<Node>";
  for (int i = 0; i < 70; ++i) crowd += fmt::format("<SpriteRenderer name='{}'/>", i);
  const auto root = Build(crowd + "</Node>");
  for (const int frame : {0, 1, 2, 3}) {
    const int count = 70 - 20 * (frame % 2);  // Some go and come back.
    for (int i = 0; i < 70; ++i) {
      const auto node = root->Find(std::to_string(i));
      node->SetActive(i < count);
      // Gives many nodes the same depth: in frame 0, node 2 gets 14 % 5 = 4 and is among the
      // farthest, while node 0 gets 0 and is among the nearest.
      node->SetLocalPosition(Vector3(0, 0, (i * 7 + frame * 3) % 5));
    }
    // Finds the answer without sorting: one sweep for each depth, the far end first, taking the
    // nodes in tree order.
    std::vector<std::string> expected;
    for (int z = 4; z >= 0; --z) {
      for (int i = 0; i < count; ++i) {
        if ((i * 7 + frame * 3) % 5 == z) expected.push_back(std::to_string(i));
      }
    }
    EXPECT_EQ(BackToFront(), expected) << "frame " << frame;
  }
}

// Each order starts sorting from the last one: a crowd of the same size whose members and depths change, a little or
// wholly, must still come out as a fresh sort gives it.
TEST_F(DrawOrderTest, ACrowdOfTheSameSizeIsSortedAfreshWhateverTheLastOrderWas) {
  constexpr int kCrowd = 60, kShown = 50;
  std::string crowd = "<Node>";
  for (int i = 0; i < kCrowd; ++i) crowd += fmt::format("<SpriteRenderer name='{}'/>", i);
  const auto root = Build(crowd + "</Node>");
  // The frames run in this order on one tree, so each is sorted starting from the result of the
  // one above. The third, for example, keeps the depths of the second and changes just which nodes
  // are shown.
  const struct {
    const char* what;
    int firstShown;                     // The shown ones follow it, wrapping round.
    std::function<float(int i)> depth;  // Of the i-th of the crowd.
  } frames[] = {
      {"spread out", 0, [](int i) { return static_cast<float>(i % 7); }},
      {"a step nearer", 0, [](int i) { return i % 7 - (i % 5 == 0 ? 0.5f : 0.0f); }},
      {"others in the same places", 5, [](int i) { return i % 7 - (i % 5 == 0 ? 0.5f : 0.0f); }},
      {"turned round", 5, [](int i) { return static_cast<float>(-i); }},
      {"all alike", 5, [](int) { return 1.0f; }},
      {"in the tree's order", 3, [](int i) { return static_cast<float>(kCrowd - i); }},
      {"back again", 0, [](int i) { return static_cast<float>(i % 7); }},
  };
  for (const auto& frame : frames) {
    std::vector<int> shown;
    for (int i = 0; i < kCrowd; ++i) {
      // Adding kCrowd keeps the remainder from going negative. With firstShown 5, node 2 gives 57
      // and is hidden; without the addition it would give -3 and count as shown.
      const bool active = (i - frame.firstShown + kCrowd) % kCrowd < kShown;
      root->Find(std::to_string(i))->SetActive(active);
      root->Find(std::to_string(i))->SetLocalPosition(Vector3(0, 0, frame.depth(i)));
      if (active) shown.push_back(i);
    }
    // Puts larger depths first. The sort must be stable, so that equal depths keep the rising
    // indices of shown, which are the order of the tree.
    std::ranges::stable_sort(shown, std::greater<>(), frame.depth);
    std::vector<std::string> expected;
    for (const int i : shown) expected.push_back(std::to_string(i));
    EXPECT_EQ(BackToFront(), expected) << frame.what;
  }
}

// The walk keeps what it found while the tree stays as it was: every change that shows or hides something, or moves
// it in the tree, must be seen by the next order, and so must changes of depth and sorting that leave the tree alone.
TEST_F(DrawOrderTest, TheNextOrderSeesEveryChangeSinceTheLast) {
  const auto root = Build(R"(<Node>
    <SpriteRenderer name="a" z="3"/>
    <SpriteRenderer name="b" z="2"/>
    <Node name="box"><SpriteRenderer name="c" z="1"/></Node>
  </Node>)");
  const auto a = root->Find("a"), b = root->Find("b"), box = root->Find("box");
  const auto sprite = [&](const Ref<Node>& node) { return node->GetComponent<SpriteRenderer>(); };
  EXPECT_THAT(BackToFront(), ElementsAre("a", "b", "c"));
  // Each change is made on top of those before it. Moving b below box leaves its depth at 2, so
  // the order holds; sortingOrder 5 then puts it in front of a, although a is nearer; destroying
  // box takes b and c with it.
  const std::tuple<const char*, std::function<void()>, std::vector<std::string>> changes[] = {
      {"disabled", [&] { sprite(a)->SetEnabled(false); }, {"b", "c"}},
      {"enabled", [&] { sprite(a)->SetEnabled(true); }, {"a", "b", "c"}},
      {"hidden", [&] { box->SetActive(false); }, {"a", "b"}},
      {"shown", [&] { box->SetActive(true); }, {"a", "b", "c"}},
      {"moved below another", [&] { b->SetParent(box); }, {"a", "b", "c"}},
      {"nearer", [&] { a->SetLocalPosition(Vector3(0, 0, 0)); }, {"b", "c", "a"}},
      {"sorted in front", [&] { sprite(b)->sortingOrder = 5; }, {"c", "a", "b"}},
      {"a new drawable",
       [&] { Build(R"(<Node><SpriteRenderer name="d" sortingOrder="9"/></Node>)"); },
       {"c", "a", "b", "d"}},
      {"destroyed", [&] { DestroyImmediate(box); }, {"a", "d"}},
  };
  for (const auto& [what, change, expected] : changes) {
    change();
    EXPECT_EQ(BackToFront(), expected) << what;
  }
}

// A changed tree is walked again only where it changed; the order must come out as a walk of the whole tree gives it.
TEST_F(DrawOrderTest, WalkingOnlyTheChangedPartsGivesTheOrderOfAWholeWalk) {
  const auto root = Build(R"(<Node>
    <SortingGroup name="crowd" z="2">
      <Node name="clerk"><SpriteRenderer name="body"/><SpriteRenderer name="hat" sortingOrder="3"/></Node>
      <Node name="guest" z="1"><SpriteRenderer name="coat"/></Node>
    </SortingGroup>
    <Node name="desks"><SpriteRenderer name="desk" z="4"/><SpriteRenderer name="lamp" z="4"/></Node>
    <Canvas name="hud" sortingOrder="10">
      <CanvasGroup name="faded" alpha="0.5"><Image name="badge" size="10"/></CanvasGroup>
      <RectClip name="list" size="100"><Image name="cell" size="300 50"/><Image name="cell2" size="30"/></RectClip>
      <Node name="closed" active="false"><Image name="tip" size="20"/></Node>
    </Canvas>
  </Node>)");
  const auto find = [&](const char* name) { return root->FindDescendant(name); };
  const auto sprite = [&](const char* name) { return find(name)->GetComponent<SpriteRenderer>(); };
  // Kept in a variable because a later step moves this node out of root, where find no longer
  // reaches it.
  const auto guest = find("guest");
  const auto add = [&](const char* xml, const char* parent) { Template::Parse("Test", xml).Instantiate(find(parent)); };
  // Takes the entries without a drawable too, and the clip, alpha and raycast flag of each, since
  // a partial walk could get the places right and these wrong. The pointers are compared, not
  // followed.
  const auto entries = [] {
    std::vector<std::tuple<Node*, Drawable*, float, float, float, float, float, bool>> all;
    const DrawOrder order;
    for (const auto& entry : order.Entries()) {
      all.emplace_back(entry.node, entry.drawable, entry.clip.min.x, entry.clip.min.y, entry.clip.max.x,
                       entry.clip.max.y, entry.alpha, entry.blocksRaycasts);
    }
    return all;
  };
  // Walks once before the first change, so that each step below has an earlier walk to build on.
  entries();
  // The steps build on one another, so one cannot be moved or dropped without a look at the rest:
  // desks, for example, gains a SortingGroup that a later step removes.
  const std::tuple<const char*, std::function<void()>> changes[] = {
      {"a node added", [&] { add(R"(<SpriteRenderer name="cup" sortingOrder="1"/>)", "clerk"); }},
      {"a tree added", [&] { add(R"(<Node z="3"><SpriteRenderer/><Node><SpriteRenderer/></Node></Node>)", "guest"); }},
      {"removed", [&] { DestroyImmediate(find("coat")); }},
      {"reordered", [&] { find("lamp")->SetSiblingIndex(0); }},
      {"children reordered in a canvas", [&] { find("cell2")->SetSiblingIndex(0); }},
      {"disabled", [&] { sprite("body")->SetEnabled(false); }},
      {"enabled", [&] { sprite("body")->SetEnabled(true); }},
      {"hidden", [&] { find("faded")->SetActive(false); }},
      {"shown", [&] { find("faded")->SetActive(true); }},
      {"changed while hidden, then shown",
       [&] {
         // Both changes are made below an inactive node. The tip is switched off itself, so once
         // "closed" is shown the note appears and the tip does not.
         find("tip")->SetActive(false);
         add(R"(<Image name="note" size="5"/>)", "closed");
         find("closed")->SetActive(true);
       }},
      {"reparented into a clip", [&] { find("badge")->SetParent(find("list")); }},
      {"reparented out of a group", [&] { find("hat")->SetParent(find("desks")); }},
      {"a modifier added", [&] { find("desks")->AddComponent<SortingGroup>()->sortingOrder = 2; }},
      {"a modifier disabled", [&] { find("list")->GetComponent<RectClip>()->SetEnabled(false); }},
      {"a modifier removed", [&] { DestroyComponentImmediate(find("desks")->GetComponent<SortingGroup>()); }},
      {"a drawable added", [&] { find("guest")->AddComponent<SpriteRenderer>(); }},
      {"a drawable removed", [&] { DestroyComponentImmediate(sprite("desk")); }},
      {"changed and changed back",
       [&] {
         // The tree ends as it began, so the entries must too, although the node was switched
         // twice.
         find("clerk")->SetActive(false);
         find("clerk")->SetActive(true);
       }},
      {"a root added", [&] { Build(R"(<SpriteRenderer name="sign" sortingOrder="4"/>)"); }},
      {"made at the top, then moved below another", [&] { Build(R"(<SpriteRenderer/>)")->SetParent(find("clerk")); }},
      {"moved to the top", [&] { guest->SetParent(nullptr); }},
      {"a root hidden", [&] { guest->SetActive(false); }},
      {"a tree destroyed and another made, perhaps where it lay",
       [&] {
         // The new nodes may get the memory just freed, so a walk that knew nodes by address alone
         // could take them for the old ones.
         DestroyImmediate(find("cup"));
         add(R"(<Node><SpriteRenderer name="mug" z="5"/><Node><SpriteRenderer name="spoon"/></Node></Node>)", "clerk");
       }},
      {"a subtree destroyed", [&] { DestroyImmediate(find("crowd")); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    // The count must stay the same over the next walk; otherwise the comparison below would set
    // one whole walk against another.
    const int whole = DrawOrder::WholeWalks();
    const auto walkedAgain = entries();
    EXPECT_EQ(DrawOrder::WholeWalks(), whole) << what;
    // Walks the same tree in full for the reference, then switches back so that the next step is
    // again walked in part.
    DrawOrder::SetAlwaysWalkWhole(true);
    const auto walkedWhole = entries();
    DrawOrder::SetAlwaysWalkWhole(false);
    EXPECT_EQ(walkedAgain, walkedWhole) << what;
  }
}

// One coming to or leaving a crowd has the walk look again at that one and the crowd's own node, not at the others.
TEST_F(DrawOrderTest, OneComingToACrowdIsTheOnlyOneWalkedAgain) {
  std::string crowd = "<Node name='crowd'>";
  // Each one in the crowd is four nodes, so with the crowd's own node a whole walk would visit
  // 401. The limit of 8 below leaves little more than one newcomer and the crowd's node.
  for (int i = 0; i < 100; ++i) crowd += "<Node><SpriteRenderer/><Node><SpriteRenderer/></Node></Node>";
  const Ref<Node> people = Build(crowd + "</Node>");
  // Takes the difference around one new order, since the counter keeps running from order to
  // order.
  const auto visitsOfNextWalk = [] {
    const int64_t before = DrawOrder::VisitsRecorded();
    const DrawOrder order;
    return DrawOrder::VisitsRecorded() - before;
  };
  // Gets the first walk of the crowd out of the way, so that the counts below are for the changes
  // alone.
  visitsOfNextWalk();
  Template::Parse("Test", "<Node><SpriteRenderer/><Node><SpriteRenderer/></Node></Node>").Instantiate(people);
  EXPECT_LE(visitsOfNextWalk(), 8);
  DestroyImmediate(people->ChildList().front());
  EXPECT_LE(visitsOfNextWalk(), 8);
  EXPECT_EQ(visitsOfNextWalk(), 0);
}

// Drawing lists only the drawables: they must come in the order, and with the clip and alpha, that they have among all
// entries, frame after frame, while depths change among nodes that show nothing and their groups, and the tree changes.
TEST_F(DrawOrderTest, ListingOnlyTheDrawablesKeepsTheirPlacesAmongAll) {
  std::string crowd;
  // Every third node has a sprite below it and the others an empty node, so 8 of the 24 show
  // something.
  for (int i = 0; i < 24; ++i) {
    crowd += i % 3 == 0 ? fmt::format("<Node name='{}'><SpriteRenderer/></Node>", i)
                        : fmt::format("<Node name='{}'><Node/></Node>", i);
  }
  const auto root = Build(R"(<Node>
    <SortingGroup name="crowd">)" +
                          crowd + R"(</SortingGroup>
    <SortingGroup name="clerk" z="2">
      <Node name="arm"><SpriteRenderer name="sleeve" sortingOrder="3"/><Node name="hand"/></Node>
      <Node name="tip"><SpriteRenderer sortingLayer="Foreground"/></Node>
      <SortingGroup name="inner" z="1"><Node/><SpriteRenderer/></SortingGroup>
    </SortingGroup>
    <Node name="empty" z="3"/>
    <Canvas name="hud" sortingOrder="10">
      <CanvasGroup alpha="0.5"><Node/><Image size="10"/></CanvasGroup>
      <RectClip size="100"><Node/><Image size="300 50"/>
        <Canvas overrideSorting="true" sortingOrder="11"><Node/><Image size="20"/></Canvas>
      </RectClip>
    </Canvas>
  </Node>)");
  for (int frame = 0; frame < 6; ++frame) {
    for (int i = 0; i < 24; ++i) {
      // The divisor grows from 3 to 8 over the frames, so different nodes share a depth each time.
      root->FindDescendant(std::to_string(i))->SetLocalPosition(Vector3(0, 0, (i * 5 + frame * 7) % (3 + frame)));
    }
    root->FindDescendant("clerk")->SetLocalPosition(Vector3(0, 0, frame % 3));
    root->FindDescendant("empty")->SetActive(frame % 2 == 0);
    root->FindDescendant("3")->SetActive(frame % 3 != 1);
    const auto drawables = DrawnEntries(DrawOrder::Listing::Drawables);
    // The crowd has 8 sprites, the clerk 3 and the canvas 3 images, 14 in all. In frames 1 and 4
    // node "3" is inactive and its sprite drops out.
    EXPECT_EQ(drawables.size(), frame % 3 != 1 ? 14u : 13u) << "frame " << frame;
    EXPECT_EQ(drawables, DrawnEntries(DrawOrder::Listing::All)) << "frame " << frame;
  }
}

TEST_F(DrawOrderTest, ACellLiftedOutOfAClippedListIsDrawnAndHitAboveTheMask) {
  const auto root = Build(R"(<Canvas>
    <RectClip size="100"><Image name="cell" size="300 50" color="#ff0000"/></RectClip>
    <Canvas overrideSorting="true" sortingOrder="10"><Image name="mask" size="640 20" color="#0000ff"/></Canvas>
  </Canvas>)");
  EXPECT_THAT(HitsAt(0, 0), ElementsAre("mask", "cell"));
  // This point lies within the cell's own 300 by 50, but beyond the clip, which ends at 50, and
  // above the mask, which ends at 10.
  EXPECT_THAT(HitsAt(100, 20), IsEmpty());
  EXPECT_EQ(ColorAt(100, 20), kBackground);

  // A canvas with sorting of its own takes the cell out of the clip as well as above the mask, 11
  // against 10, so it now shows at x = 100.
  const auto lift = root->FindDescendant("cell")->AddComponent<Canvas>();
  lift->overrideSorting = true;
  lift->sortingOrder = 11;
  EXPECT_THAT(HitsAt(100, 0), ElementsAre("cell", "mask"));
  EXPECT_EQ(ColorAt(100, 0), kRed);

  DestroyComponentImmediate(lift);
  EXPECT_EQ(ColorAt(100, 0), kBlue);
}

TEST_F(DrawOrderTest, ASceneObjectInsideAnotherGroupCanBeLiftedAboveTheMask) {
  const auto root = Build(R"(<Node>
    <SortingGroup><Node name="desk"><SpriteRenderer name="top"/></Node><SpriteRenderer name="chair"/></SortingGroup>
    <Canvas sortingOrder="10"><Image name="mask"/></Canvas>
  </Node>)");
  const auto desk = root->FindDescendant("desk"), mask = root->FindDescendant("mask");
  EXPECT_LT(DrawOrder().PlaceOf(desk), DrawOrder().PlaceOf(mask));

  // A group with a layer of its own takes the desk out of the group around it: the UI layer and 11
  // put it above the canvas at 10, while the chair stays behind.
  const auto lift = desk->AddComponent<SortingGroup>();
  lift->sortingLayer = SortingLayer::UI;
  lift->sortingOrder = 11;
  EXPECT_THAT(BackToFront(), ElementsAre("chair", "mask", "top"));
  EXPECT_GT(DrawOrder().PlaceOf(desk), DrawOrder().PlaceOf(mask));
}

TEST_F(DrawOrderTest, SceneObjectsInsideAScreenBehaveLikeWidgets) {
  AddArt("Block.svg", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#00ff00"/></svg>)");
  Build(R"(<Canvas>
    <Image name="panel" size="400" color="#ff0000"/>
    <RectClip size="300 60">
      <SceneInset zoom="2">
        <SpriteRenderer name="hat" sortingOrder="1"/><SpriteRenderer name="body" sprite="Block"/>
      </SceneInset>
    </RectClip>
    <Image name="badge" size="10"/>
  </Canvas>)");
  // Scene sorting holds inside the inset, so the hat follows the body although it comes first in
  // the tree, and both stay between the two images of the canvas.
  EXPECT_THAT(BackToFront(), ElementsAre("panel", "body", "hat", "badge"));
  // The block is 100 wide and zoomed by 2, so it ends at 100: 95 is green, and 105 shows the
  // panel. The clip is 60 high and ends at 30, so the panel shows at 40 too.
  EXPECT_EQ(ColorAt(95, 0), kGreen);
  EXPECT_EQ(ColorAt(105, 0), kRed);
  EXPECT_EQ(ColorAt(0, 40), kRed);
}

TEST_F(DrawOrderTest, ThePointerPassesThroughWhatIsNoTarget) {
  const auto root = Build(R"(<Canvas>
    <Graphic name="invisible" size="100"/>
    <Image name="decoration" size="100" raycastTarget="false"/>
    <Text name="label" size="100" text="Hello"/>
    <Image name="flat" size="100" scale="0"/>
    <Image name="turned" size="100" rotation="45"/>
    <CanvasGroup name="group" alpha="0"><Image name="faded" size="100"/></CanvasGroup>
  </Canvas>)");
  // (45, 45) lies inside the upright squares but outside the turned one, which ends where |x| +
  // |y| reaches about 70.7. An alpha of 0 does not stop a hit, while raycastTarget="false", a
  // plain text and a scale of 0 do.
  EXPECT_THAT(HitsAt(45, 45), ElementsAre("faded", "invisible"));
  // The flag on the group covers the image inside it, so "faded" drops out; the centre does lie in
  // the turned square.
  root->GetComponentInChildren<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_THAT(HitsAt(0, 0), ElementsAre("turned", "invisible"));
}

TEST_F(DrawOrderTest, TheCanvasFollowsTheCameraAsItMovesAndZooms) {
  const auto root = Build(R"(<Node><Camera name="camera"/>
    <Canvas><Image name="corner" anchor="top-right" size="40" color="#ff0000"/></Canvas></Node>)");
  // Either change would shift the image on the screen if the canvas stayed where it was in the
  // world.
  Camera::Main()->node()->SetPosition(Vector2(30, -7));
  Camera::Main()->orthographicSize = 9;
  EXPECT_THAT(HitsAt(300, 549), ElementsAre("corner"));
  // The image reaches 40 pixels in from the right edge at 320, so its left side is at 280: 281 is
  // red and 279 is background.
  EXPECT_EQ(ColorAt(281, 531), kRed);
  EXPECT_EQ(ColorAt(279, 531), kBackground);
  // Measured from the bottom of the screen: the node's position is at the top edge, 569 above the
  // middle, and 2 * 569 = 1138.
  EXPECT_NEAR(Camera::WorldToScreen(root->FindDescendant("corner")->Position()).y, 1138, 0.01);
}

}  // namespace
