/*
 * Builds small widgets from inline markup, drives them by direct calls or simulated taps and
 * drags, and checks what they then show: texts, fill amounts, centred items, active children and
 * mesh vertices. Each test mounts its own widget through Show and reads the outcome from the
 * returned component or through the driver. Widgets that move need frames or time to pass between
 * the input and the check. Many expected numbers follow from sizes in the markup, so the two have
 * to change together.
 */
#include "core/Collections.h"
#include "engine/render/Mesh.h"
#include "support/WidgetTest.h"
#include "ui/Widgets.h"
#include "ui/widgets/AutoCenterList.h"
#include "ui/widgets/CenterListItem.h"
#include "ui/widgets/CustomerProgress.h"
#include "ui/widgets/DisplayObjectGroup.h"
#include "ui/widgets/DisplayTargetChildSwitchTool.h"
#include "ui/widgets/MyLineDrawer.h"
#include "ui/widgets/SldTemplete.h"
#include "ui/widgets/TableBtnsGroup.h"
#include "ui/widgets/UILowPoly.h"
#include "ui/widgets/UIProgressBar.h"

namespace {

using SmallWidgets = WidgetTest;

// "101" for three children of which the middle one is hidden.
std::string ShownChildren(const Ref<Node>& parent) {
  std::string shown;
  for (const Ref<Node>& child : parent->Children()) shown += child->ActiveSelf() ? '1' : '0';
  return shown;
}

TEST_F(SmallWidgets, BarsWriteTheirValuesAndSurviveATotalOfZero) {
  using enum SldTemplete::ESldShowModle;
  const auto bar = Show<SldTemplete>("<ValueBar/>");
  // Percentages carry two decimals and no leading zero: 1 of 200 gives ".50%", and a total of 0
  // gives ".00%" instead of a division result. RealData rounds to whole numbers, so 2.5 of 10
  // reads "3/10".
  const std::tuple<SldTemplete::ESldShowModle, float, float, const char*> cases[] = {{PercentRation, 1, 3, "33.33%"},
                                                                                     {PercentRation, 1, 200, ".50%"},
                                                                                     {PercentRation, 5, 0, ".00%"},
                                                                                     {RealData, 2.5f, 10, "3/10"},
                                                                                     {None, 1, 2, ""}};
  for (const auto& [mode, current, total, text] : cases) {
    bar->SetSldShowModle(mode);
    bar->SetProgressValue(current, total);
    EXPECT_EQ(bar->progressTxt->text, text);
  }

  const auto fill = Show<UIProgressBar>("<FillBar/>");
  // The text keeps the raw values while the fill is capped: 150 of 100 would be 1.5 but fills to
  // 1.
  fill->SetProgress(150, 100);
  EXPECT_EQ(fill->_Text->text, "150/100");
  EXPECT_EQ(fill->_FillImage->fillAmount, 1);
  fill->SetProgress(5, 0);
  EXPECT_EQ(fill->_FillImage->fillAmount, 0);
}

TEST_F(SmallWidgets, TabsAnnounceOnlyAChange) {
  const auto tabs = Show<TableBtnsGroup>(R"(<Tabs width="500"><Tab/><Tab/><Tab/></Tabs>)");
  // The listener holds its own share of the vector, so the vector lives as long as the widget
  // keeps the lambda.
  const auto heard = MakeShared<std::vector<int>>();
  tabs->onValueChanged.Add([heard](int index) { heard->push_back(index); });
  for (const char* tab : {"Tab[0]", "Tab[2]", "Tab[2]"}) driver.Tap(tab);
  // The three tabs have indices 0 to 2, so 3 is out of range and must leave Tab[2] selected.
  tabs->SelectIndex(3);
  EXPECT_TRUE(tabs->toggles().at(2)->isSelect);
  tabs->SelectIndex(1, false);
  // Only the first tap on Tab[2] is heard. Tab[0] and the second tap on Tab[2] change nothing, 3
  // is refused, and the move to 1 is made with its announcement switched off.
  EXPECT_EQ(*heard, std::vector{2});
  driver.Expect("count selectImg == 1");
}

TEST_F(SmallWidgets, ACarouselWrapsItsItemsAndComesToRestOnOne) {
  const auto list = Show<AutoCenterList>(
      R"(<Carousel width="600" itemWidth="200" gap="20" ItemControl.Speed="0"><Card component="AutoCenterListItem" size="200"/></Carousel>)");
  const auto indices = [&] {
    return _Select(list->CreateItems.ListItem, [](const auto& item) { return item->index(); });
  };
  // An empty carousel has to be accepted first and still fill up correctly afterwards.
  list->SetCount(0);
  list->SetCount(4);
  driver.Step(2);
  // One step is 200 + 20 = 220 units, so -550 lies two and a half steps left of the centre.
  EXPECT_EQ(list->CreateItems.LeftBounds, -550);
  EXPECT_EQ(list->curCenter->index(), 1);

  // The drag covers 480 units to the left, about 2.2 steps, so the list settles two items on, from
  // 1 to 3.
  driver.Drag({560, 569}, {80, 569});
  driver.Step(3);
  EXPECT_EQ(indices(), (std::vector{4, 1, 2, 3}));
  EXPECT_EQ(list->curCenter->index(), 3);
  EXPECT_NEAR(list->curCenter->node()->LocalPosition().x, 0, 0.01);
  list->Next();
  EXPECT_EQ(list->curCenter->index(), 4);

  // The index may exceed the item count: with four items, the centred one still reports 10, not a
  // wrapped value.
  list->ItemCenterIndex(10, true);
  driver.Step(2);
  EXPECT_EQ(list->curCenter->index(), 10);
}

TEST_F(SmallWidgets, ASnapListMovesByOneCellOrFallsBack) {
  const auto list =
      Show<CenterListItem>(R"(<SnapList width="600"><Repeat count="5"><Card size="200"/></Repeat></SnapList>)");
  // The wait lets the snap finish before the check. The card must then sit at x 320, the same x at
  // which the drags below begin.
  const auto expectCentred = [&](int index) {
    driver.Wait(0.6);
    EXPECT_EQ(list->curCenterIndex, index);
    EXPECT_NEAR(driver.Locate(fmt::format("Card[{}]", index)).x, 320, 0.5);
  };
  // Index 9 is past the five cards and ends on the last one, 4.
  list->CenterIndex(9, 0);
  expectCentred(4);
  // Each drag starts from the card the previous one left centred. Dragging left at the last card
  // stays on 4, 100 to the right goes back to 3, 30 is too short and falls back to 3, and 100 to
  // the left returns to 4.
  for (const auto& [distance, index] : {std::pair{-100, 4}, {100, 3}, {30, 3}, {-100, 4}}) {
    driver.Drag({320, 569}, {320 + distance, 569});
    expectCentred(index);
  }
}

TEST_F(SmallWidgets, SwitchesShowChildrenByIndexOrByName) {
  // Starts with the bracket that closes the parent's opening tag, so each use can put its own
  // attributes in front.
  const std::string children = R"(><Node name="A"/><Node name="B"/><Node name="C"/></Node>)";
  // The child's index is the left side of the comparison: Less with 3 shows 0, 1 and 2, while
  // Greater with 0 shows 1 and 2.
  const std::tuple<std::string, int, const char*> cases[] = {
      {"Equal", 1, "010"}, {"Equal", 9, "000"}, {"NotEqual", 1, "101"}, {"Less", 3, "111"}, {"Greater", 0, "011"}};
  for (const auto& [rule, index, shown] : cases) {
    const auto tool = Show<DisplayTargetChildSwitchTool>(
        R"(<Node component="DisplayTargetChildSwitchTool" m_DisplayType=")" + rule + '"' + children);
    tool->Display(index);
    EXPECT_EQ(ShownChildren(tool->node()), shown) << rule;
  }

  const auto group =
      Show<DisplayObjectGroup>(R"(<Node component="DisplayObjectGroup" _EditorReadFromChild="true")" + children);
  group->Display("B");
  // An unknown name leaves both the shown child and the current key as they were.
  group->Display("Unknown");
  EXPECT_EQ(ShownChildren(group->node()), "010");
  EXPECT_EQ(group->_CurrentShownKey(), "B");
}

TEST_F(SmallWidgets, AProgressLineCoversThatShareOfItsPath) {
  const auto progress = Show<CustomerProgress>(R"(
    <CustomerProgress>
      <MyLineDrawer ref="line"/><Node ref="points"/><Node ref="points" pos="30 0"/><Node ref="points" pos="30 40"/>
    </CustomerProgress>)");
  const auto line = progress->GetComponentInChildren<MyLineDrawer>();
  EXPECT_TRUE(line->pointer.empty());
  progress->SetValue(0.5f);
  EXPECT_EQ(line->pointer.size(), 3u);
  // The path is 30 + 40 = 70 long, so half is 35: the whole first leg plus 5 up the second. The
  // three points are the start, the corner and this end.
  EXPECT_NEAR(glm::distance(line->LastPoint(), Vector3(30, 5, 0)), 0, 0.01);

  Mesh mesh;
  line->BuildMesh(mesh);
  EXPECT_EQ(mesh.indices.size() / 3, 2u * (2 + 9 + 9));
  // The path starts at x 0, so the mesh reaches 30 units out beyond its start.
  EXPECT_NEAR(std::ranges::min(_Select(mesh.vertices, [](const auto& vertex) { return vertex.position.x; })), -30, 0.1);
}

TEST_F(SmallWidgets, AStarsInnerCornerCollapsesOnlyBetweenCollapsedPoints) {
  const auto star = Show<UILowPoly>(R"(<UILowPoly m_PolygonideCount="3" m_StartRadius="100" m_OffsetRadius="20"
                                        m_Switch2="true" m_PolygonideCount2="3" m_StartRadius2="50"/>)");
  star->SetCornerWeight(1, 0);
  star->SetCornerWeight(2, 0);
  star->SetCornerWeight(3, 2);
  Mesh mesh;
  star->BuildMesh(mesh);
  // Lengths are listed from the centre outwards, then point, inner corner, point and so on. Points
  // 1 and 2 have weight 0 and collapse, and so does the corner between them. The corners beside
  // point 3 keep 50, and point 3 lies at 100 + 20 = 120 although its weight is 2.
  EXPECT_EQ(_Select(mesh.vertices, [](const auto& vertex) { return std::lround(glm::length(vertex.position)); }),
            (std::vector<long>{0, 0, 0, 0, 50, 120, 50}));
}

TEST_F(SmallWidgets, ALoadingTextCycles) {
  const auto label = Show<KVText>(
      R"(<Label component="ImgTxtLoadingAnim" cusKVText="." status="Common_1003 Common_1003" suffix=".."/>)");
  // The short first wait moves the samples, at about 0.1, 0.65 and 1.2 seconds, away from the
  // moments when the text switches.
  driver.Wait(0.1);
  for (const char* text : {"OK..", "OK", "OK.."}) {
    EXPECT_EQ(label->text, text);
    driver.Wait(0.55);
  }
}

}  // namespace
