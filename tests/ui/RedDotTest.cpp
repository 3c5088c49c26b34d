/*
 * Checks the tree of red dots and the components that draw it. Leaves are marked with a tag, a
 * parent is lit while any leaf below it holds one, and the marks live in the user's record, so
 * they survive a restart of the manager. A priority group on top decides which of several lit dots
 * is drawn.
 */
#include "ui/reddot/RedDot.h"

#include "data/GameDataMgr.h"
#include "data/shell/RedDotUserData.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "progression/model/ProgressionRedDots.h"
#include "support/UiTest.h"
#include "ui/UIMgr.h"
#include "ui/reddot/ReddotMgr.h"
#include "worldmap/model/WorldMapRedDots.h"

using namespace RedDotTypes;

class RedDotTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A and B listen to the same leaf and differ only in their tag. Mission and Task form the
    // priority group, Task ranking higher.
    root = Template::Parse("Dots", R"(
      <Node component="RedDotPriority" m_RedDots="Task Mission" size="200">
        <RedDot name="Mission" key="Mission" Priority="1"/>
        <RedDot name="Task" key="Mission_Task" Priority="2"/>
        <RedDot name="A" key="Mission_Task_Complete" tag="a"/>
        <RedDot name="B" key="Mission_Task_Complete" tag="b"/>
      </Node>)")
               .Instantiate(UIMgr::Instance()->m_WindowContent);
    driver.Step();
  }

  Ref<RedDot> Dot(const char* name) const { return root->Find(name)->GetComponent<RedDot>(); }
  // Lists lit dots in tree order, each name followed by a space. A dot that is lit but not drawn
  // because of its priority is listed too.
  std::string Lit() const {
    std::string names;
    for (const auto& dot : root->GetComponentsInChildren<RedDot>()) {
      if (dot->target->ActiveSelf()) names += dot->node()->Name() + " ";
    }
    return names;
  }

  ReddotMgr* dots = ReddotMgr::Instance();
  Ref<Node> root;
};

TEST_F(RedDotTest, LeavesGoByTagAndParentsByAnyTag) {
  EXPECT_EQ(Lit(), "");
  dots->MarkReddot(Mission_Task_Complete, true, "a");
  EXPECT_EQ(Lit(), "Mission Task A ");
  dots->MarkReddot(Mission_Task_Complete, true, "b");
  dots->MarkReddot(Mission_Task_Complete, false, "a");
  EXPECT_EQ(Lit(), "Mission Task B ");
  // Only b is marked at this point. A now follows b and lights up, while B moves to a key without
  // a mark and goes out.
  Dot("A")->SetTag("b");
  Dot("B")->ReRegisterReddot(Service_Dot);
  EXPECT_EQ(Lit(), "Mission Task A ");
  dots->ClearKey(Mission_Task_Complete);
  EXPECT_EQ(Lit(), "");
}

TEST_F(RedDotTest, OnlyTheHighestPriorityIsDrawn) {
  const auto isDrawn = [&](const char* name) { return Dot(name)->target->GetComponent<Image>()->IsActiveAndEnabled(); };
  // Lights Mission through another branch, so it is still lit, and then drawn, once Task goes out.
  dots->MarkReddot(Mission_Special_Complete, true);
  dots->MarkReddot(Mission_Task_Complete, true);
  EXPECT_TRUE(isDrawn("Task") && !isDrawn("Mission"));
  dots->MarkReddot(Mission_Task_Complete, false);
  EXPECT_TRUE(!isDrawn("Task") && isDrawn("Mission"));
}

TEST_F(RedDotTest, MarksOutliveARestartUnlessClearedMeanwhile) {
  dots->MarkReddot(Mission_Task_Complete, true, "a");
  dots->MarkReddot(Service_Dot, true);
  // Stops the manager but keeps the marks. Marking now throws, while clearing a key still reaches
  // the record, so only Service_Dot is lit after Init.
  dots->Clear();
  EXPECT_THROW(dots->MarkReddot(Service_Dot, false), std::logic_error);
  dots->ClearKey(Mission_Task_Complete);
  dots->Init(GameDataMgr::_RedDotUserData(), nullptr);
  EXPECT_TRUE(dots->GetKeyState(Service_Dot));
  EXPECT_FALSE(dots->GetKeyState(Mission));
}

TEST_F(RedDotTest, EveryKeyIsInTheTreeAndOnlyLeavesCanBeMarked) {
  // With each leaf marked, a declared key that stays dark has no place in the tree.
  for (const std::string& leaf : dots->GetLeafKeys()) dots->MarkReddot(leaf, true);
  for (const RedDotType& key : RedDotType::All()) EXPECT_TRUE(dots->GetKeyState(key)) << key.Name();
  EXPECT_THROW(dots->MarkReddot(Mission, true), std::logic_error);
  EXPECT_THROW(dots->MarkReddot("Nonsense", true), std::logic_error);
}
