/*
 * Builds small node trees from XML, lets a frame lay them out and checks the sizes and places that
 * result. A change made afterwards is measured only once another frame has run or RebuildLayout
 * has been called.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Text.h"
#include "support/TestSupport.h"

namespace {

Ref<Node> Build(const std::string& xml) {
  const Ref<Node> root = Template::Parse("Test", xml).Instantiate();
  Frame::Step();
  return root;
}

// "left top width height" within the root, y down.
std::string BoxOf(const Ref<Node>& root, const std::string& name) {
  // World y points up, so the top is counted down from the root's upper edge. An empty name
  // measures the root itself.
  const Rect outer = root->WorldRect(), box = (name.empty() ? root : root->FindDescendant(name))->WorldRect();
  return fmt::format("{} {} {} {}", std::lround(box.min.x - outer.min.x), std::lround(outer.max.y - box.max.y),
                     std::lround(box.Width()), std::lround(box.Height()));
}

TEST(Layout, PlacesChildren) {
  // In the first case the padding reads top, right, bottom, left: the root is 4 + 20 + 10 + 30 + 2
  // = 66 wide, and B, centred in the 40 high content, starts at 1 + 10 = 11. With grow, the 130
  // less the gap leaves 120, shared 1 to 2 as 40 and 80. The grid centres its lone last cell at
  // (64 - 30) / 2 = 17.
  const struct {
    const char *xml, *root, *b;
  } cases[] = {
      {R"(<Row gap="10" padding="1 2 3 4"><Node size="20 40"/><Node name="B" size="30 20"/></Row>)", "0 0 66 44",
       "34 11 30 20"},
      {R"(<Column width="100"><Node size="20"/><Node active="false" size="50"/><Node name="B" height="5"/></Column>)",
       "0 0 100 25", "0 20 100 5"},
      {R"(<Row width="100" justify="between" align="end"><Node size="20"/><Node name="B" size="10"/></Row>)",
       "0 0 100 20", "90 10 10 10"},
      {R"(<Row size="130 10" gap="10"><Node grow="1" minWidth="20"/><Node name="B" grow="2" height="10"/></Row>)",
       "0 0 130 10", "50 0 80 10"},
      {R"(<Row><Node size="20"/><Node name="B" anchor="fill" inset="2"/></Row>)", "0 0 20 20", "2 2 16 16"},
      {R"(<Stack padding="5 10"><Node size="40 20"/><Node name="B" size="10"/></Stack>)", "0 0 60 30", "25 10 10 10"},
      {R"(<Grid columns="2" cell="30 20" gap="4" justify="center"><Node/><Node/><Node name="B"/></Grid>)", "0 0 64 44",
       "17 24 30 20"},
      {R"(<Column size="50 100"><Node height="30"/>
            <ScrollView name="B"><Column><Node height="500"/></Column></ScrollView></Column>)",
       "0 0 50 100", "0 30 50 70"},
  };
  for (const auto& each : cases) {
    const Ref<Node> root = Build(each.xml);
    EXPECT_EQ(BoxOf(root, ""), each.root) << each.xml;
    EXPECT_EQ(BoxOf(root, "B"), each.b) << each.xml;
  }
}

TEST(Layout, LongTextWrapsAndShortTextKeepsItsWidth) {
  const Ref<Node> root = Build(R"(<Column width="300"><Row><Text name="Short" text="Level"/>
      <Column><Text name="Long" text="A"/></Column></Row></Column>)");
  // Taken while both texts are short, as the measure for the wrapped height below.
  const float oneLine = root->Size().y;
  const auto shortText = root->FindDescendant("Short")->GetComponent<Text>();
  const auto longText = root->FindDescendant("Long")->GetComponent<Text>();
  longText->SetText("Room for maps, brochures and a nervous signature or two");
  Frame::Step();
  EXPECT_GT(root->Size().y, 2 * oneLine);
  EXPECT_EQ(shortText->LineCount(), 1);
  // The long text gets just the width that the short one leaves of the 300.
  EXPECT_NEAR(shortText->node()->Size().x + longText->node()->Size().x, 300, 0.1);
  EXPECT_FALSE(longText->Overflows());
}

TEST(Layout, FollowsChangesAndKeepsSizesSetFromCode) {
  const Ref<Node> root =
      Build(R"(<Column><Node><Row><Node name="A" size="20"/><Image name="B"/></Row></Node></Column>)");
  root->FindDescendant("B")->SetSize({30, 40});
  Frame::Step();
  EXPECT_EQ(root->Size(), Vector2(50, 40));
  Destroy(root->FindDescendant("A"));
  // Destroy only takes effect during a later frame, so A still counts until then.
  Frame::Run(2);
  EXPECT_EQ(root->Size(), Vector2(30, 40));

  root->SetActive(false);
  root->FindDescendant("B")->SetSize({10, 10});
  // Lays out at once, without a frame and although the root is inactive.
  RebuildLayout(root);
  EXPECT_EQ(root->Size(), Vector2(10, 10));
}

// Characters in the world say so: one arriving or leaving lays out only itself, not the whole crowd.
TEST(Layout, AChildThatLayoutIgnoresTakesNoRoomButIsLaidOut) {
  const Ref<Node> root = Build(R"(<Column><Node name="Crowd">
      <Row name="Walker" ignoreLayout="true" active="false"><Node size="20"/><Node size="20"/></Row></Node>
      <Node size="10"/></Column>)");
  const Ref<Node> walker = root->FindDescendant("Walker");
  walker->SetActive(true);
  Frame::Step();
  EXPECT_EQ(walker->Size(), Vector2(40, 20));
  // Only the 10 wide sibling counts; the walker's 20 + 20 shows in its own size alone.
  EXPECT_EQ(root->Size(), Vector2(10, 10));
  walker->GetChild(0)->SetActive(false);
  Frame::Step();
  EXPECT_EQ(walker->Size(), Vector2(20, 20));
  EXPECT_EQ(root->Size(), Vector2(10, 10));
}

}  // namespace
