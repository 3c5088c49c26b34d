/*
 * Drives the tutorial manager with steps made for the purpose and checks the order of groups and
 * steps, how long a step waits for what it needs, and that the mask, the hand and the speaking
 * character clean up after themselves. A test adds its steps as template tags, fills in their
 * targets and only then starts the group, because a step looks for its target as soon as it runs.
 * From there the driver lets game time pass while Next, a switch or a click moves the steps on.
 * Guide11 and Guide12 serve as empty groups for this.
 */
#include "tutorials/GuideManager.h"

#include "data/GameDataMgr.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "support/GameTest.h"
#include "tutorials/BaseGuidePoint.h"
#include "tutorials/mask/FloatGuideMaskObjectInfo.h"
#include "tutorials/model/GuideUserData.h"
#include "tutorials/tips/AnimCharacterTips.h"
#include "tutorials/tips/GuideHandTips.h"
#include "ui/screens/Pop_CommonTip.h"
#include "ui/widgets/UIButton.h"

// A step whose script waits for a switch to go on, and then for a popup that never comes.
class ToggleThenPopupStep : public BaseGuidePoint {
  COMPONENT(ToggleThenPopupStep, BaseGuidePoint)
 public:
  Ref<Toggle> toggle;
  bool hasSeenToggle = false;

 protected:
  Routine OnStartGuide_Loop() override {
    co_await IWaitUntilClickToggle(toggle, "");
    hasSeenToggle = true;
    co_await ExpectPopup<Pop_CommonTip>();
  }
};
REGISTER(ToggleThenPopupStep)

// A step that waits for a tap on a button, and notes that it got it.
class TapStep : public BaseGuidePoint {
  COMPONENT(TapStep, BaseGuidePoint)
 public:
  Ref<UIButton> button;
  bool hasSeenTap = false;

 protected:
  Routine OnStartGuide_Loop() override {
    co_await IWaitUntilClickButton(button, "");
    // Reached only by way of a click: when the wait is given up the routine does not go on from
    // here, so the flag stays false.
    hasSeenTap = true;
    SetNext();
  }
};
REGISTER(TapStep)

namespace {

using enum GuideGroupType;

class GuideManagerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SkipIntroductions();
    guide = GuideManager::Instance();
    // The groups' own steps make way for the test's.
    for (const auto group : {Guide11, Guide12}) {
      for (const auto& step : BaseGuidePoint::FindEnabledGuideGroup(group)) step->node()->SetActive(false);
      // Open again, so that the tests can start the two groups and see them become complete.
      guide->_Model->FindGuideData(EnumName(group))->IsComplete = false;
    }
  }

  // Steps that wait for Next.
  static void AddSteps(const std::string& tags) {
    Template::Parse("Steps", "<Node>" + tags + "</Node>").Instantiate(nullptr);
  }

  void NextStep() {
    guide->Next();
    driver.Wait(0.1);
  }

  Ref<GuideManager> guide;
};

TEST_F(GuideManagerTest, RunsGroupsInTurnAndStepsInOrder) {
  // The step c is written first but has the highest m_Order; a and b share theirs and run in the
  // order they are written.
  AddSteps(R"(<BaseGuidePoint name="c" m_GuideGroupType="Guide11" m_Order="2"/>
              <BaseGuidePoint name="a" m_GuideGroupType="Guide11" m_Order="1"/>
              <BaseGuidePoint name="b" m_GuideGroupType="Guide11" m_Order="1"/>
              <BaseGuidePoint name="x" m_GuideGroupType="Guide12"/>
              <BaseGuidePoint name="y" m_GuideGroupType="Guide12"/>)");
  const auto trail = std::make_shared<std::string>();
  EXPECT_FALSE(guide->StartGuide(Null));
  EXPECT_FALSE(guide->StartGuide(Guide01));
  // Guide11 is asked for twice but runs once, and Guide12 waits until it is over. Three Nexts
  // finish a, b and c; passing then ends Guide12 at x and still calls its end callback, so the
  // trail reads "abc.x." with no y.
  for (const auto group : {Guide11, Guide11, Guide12}) {
    guide->StartGuide(
        group, [trail](const auto& step) { *trail += step->node()->Name(); }, [trail] { *trail += "."; });
  }
  guide->PassGuide();  // Too early to count.
  driver.Wait(0.2);
  EXPECT_TRUE(guide->IsRuningGuideType(Guide11));
  guide->ShowHandTip(guide->node(), 1);
  EXPECT_FALSE(guide->IsHandTipShowing());

  for (int step = 0; step < 3; ++step) NextStep();
  guide->PassGuide();
  driver.Until("hidden GuideMask", 1);
  EXPECT_EQ(*trail, "abc.x.");
  EXPECT_TRUE(GameDataMgr::_GuideUserData()->IsGuideComplete(Guide12));
}

TEST_F(GuideManagerTest, AGroupWithoutStepsIsNotCompleted) {
  guide->StartGuide(Guide11);
  driver.Wait(0.2);
  EXPECT_FALSE(guide->IsGuiding());
  EXPECT_FALSE(guide->IsGuideComplete(Guide11));
}

TEST_F(GuideManagerTest, AStepWaitsUntilItsSwitchIsOnButOnlyTenSecondsForAPopup) {
  AddSteps(R"(<ToggleThenPopupStep m_GuideGroupType="Guide11"/>)");
  const auto step = BaseGuidePoint::FindEnabledGuideGroup<ToggleThenPopupStep>(Guide11);
  step->toggle = Node::Create("Switch", guide->node())->AddComponent<Toggle>();
  // Being on before the step starts does not count, nor does switching off. Only the change to on
  // lets the script go further.
  step->toggle->SetOn(true);
  guide->StartGuide(Guide11);
  driver.Wait(0.5);
  step->toggle->SetOn(false);
  driver.Wait(0.5);
  EXPECT_FALSE(step->hasSeenToggle);
  step->toggle->SetOn(true);
  // Just short of the ten seconds allowed for the popup, counted from the switch. The two seconds
  // further down go past that limit.
  driver.Wait(9.5);
  EXPECT_TRUE(step->hasSeenToggle && guide->IsGuiding());

  const CapturedLog log;
  driver.Until("hidden GuideMask", 2);
  EXPECT_TRUE(guide->IsGuideComplete(Guide11));
  EXPECT_TRUE(log.Contains("waited in vain for Pop_CommonTip"));
}

// A target that goes away is waited for while it may come back, and then the tutorial goes on without it.
TEST_F(GuideManagerTest, ATapStepWaitsForItsTargetToComeBackButNotForEver) {
  AddSteps(R"(<TapStep m_GuideGroupType="Guide11"/><TapStep m_GuideGroupType="Guide11" m_Order="1"/>)");
  std::vector<Ref<TapStep>> steps;
  for (const auto& step : BaseGuidePoint::FindEnabledGuideGroup(Guide11)) steps.push_back(step.As<TapStep>());
  ASSERT_EQ(steps.size(), 2u);
  for (const auto& step : steps) step->button = Node::Create("Target", guide->node())->AddComponent<UIButton>();
  guide->StartGuide(Guide11);
  driver.Wait(1);

  steps[0]->button->SetActive(false);
  // Shorter than the wait for a lost target, so the step is still listening when the button comes
  // back.
  driver.Wait(25);
  EXPECT_TRUE(guide->IsGuiding() && !steps[0]->hasSeenTap);
  steps[0]->button->SetActive(true);
  driver.Wait(0.5);
  steps[0]->button->onClick.Invoke();
  driver.Wait(0.5);
  EXPECT_TRUE(steps[0]->hasSeenTap);

  const CapturedLog log;
  Destroy(steps[1]->button->node());
  // Brackets the limit: still waiting after 25 seconds, over within 8 more. The time the first
  // step spent waiting is not charged to this one.
  driver.Wait(25);
  EXPECT_TRUE(guide->IsGuiding());
  driver.Until("hidden GuideMask", 8);
  EXPECT_FALSE(steps[1]->hasSeenTap);
  EXPECT_TRUE(guide->IsGuideComplete(Guide11));
  EXPECT_TRUE(log.Contains("waited in vain for"));
}

// A target that is not there at all, as a HUD button while no window shows it, ends its step at once with a warning,
// and the tutorial goes on to its next step.
TEST_F(GuideManagerTest, ATapStepWithoutItsTargetEndsAtOnceAndTheTutorialGoesOn) {
  AddSteps(R"(<TapStep m_GuideGroupType="Guide11"/><TapStep m_GuideGroupType="Guide11" m_Order="1"/>)");
  std::vector<Ref<TapStep>> steps;
  for (const auto& step : BaseGuidePoint::FindEnabledGuideGroup(Guide11)) steps.push_back(step.As<TapStep>());
  ASSERT_EQ(steps.size(), 2u);
  // The first step keeps its empty reference, and one second is enough for the guide to have moved
  // on to this one.
  steps[1]->button = Node::Create("Target", guide->node())->AddComponent<UIButton>();
  const CapturedLog log;
  guide->StartGuide(Guide11);
  driver.Wait(1);
  EXPECT_TRUE(guide->IsRuningGuideType(Guide11) && guide->_CurrentGuide == steps[1]);
  EXPECT_TRUE(log.Contains("The tutorial Guide11 ends a step of its own accord: it cannot find what it points at"));

  steps[1]->button->onClick.Invoke();
  driver.Until("hidden GuideMask", 2);
  EXPECT_FALSE(steps[0]->hasSeenTap);
  EXPECT_TRUE(steps[1]->hasSeenTap);
  EXPECT_TRUE(guide->IsGuideComplete(Guide11));
}

TEST_F(GuideManagerTest, TheMaskPutsBackWhatItLifted) {
  const Ref<BaseGuideMask> mask = guide->_Mask();
  const Ref<Node> widget = Node::Create("Widget", guide->node()), panel = Node::Create("Panel", guide->node());
  const Ref<Node> prop = Node::Create("Prop");
  widget->AddComponent<Image>();
  panel->AddComponent<Image>();
  const auto own = panel->AddComponent<Canvas>();
  const auto sprite = prop->AddComponent<SpriteRenderer>();
  own->sortingOrder = 5;

  // The panel is given twice, and the second time must not record the lifted sorting order as its
  // own, or the 5 would not come back. Widget and prop have nothing to sort by, so the mask lends
  // them a Canvas and a SortingGroup and has to remove these again, while the panel's own Canvas
  // must stay.
  mask->SetHighlights({widget, panel, panel, prop}, true);
  EXPECT_TRUE(own->overrideSorting);
  EXPECT_EQ(widget->GetComponent<Canvas>()->sortingOrder, own->sortingOrder);
  EXPECT_EQ(prop->GetComponent<SortingGroup>()->sortingLayer, SortingLayer::UI);
  mask->ToggleMaskVisible(false);
  EXPECT_FALSE(widget->GetComponent<Canvas>() || prop->GetComponent<SortingGroup>() || own->overrideSorting);
  EXPECT_EQ(own->sortingOrder, 5);

  // Two other ways to lift: the first moves the node under the mask and must return it to its old
  // place among its siblings, the second raises the sprite's sorting order and leaves the node
  // where it is.
  FloatGuideMaskObjectInfo_RectTransform moved(widget, mask);
  FloatGuideMaskObjectInfo_SpriteRenderer raised(prop, mask, {sprite});
  const int place = widget->SiblingIndex();
  moved.HeilightOn();
  raised.HeilightOn();
  EXPECT_TRUE(widget->IsChildOf(mask->node()) && sprite->sortingOrder > 0);
  moved.HeilightOff();
  raised.HeilightOff();
  EXPECT_EQ(widget->SiblingIndex(), place);
  EXPECT_EQ(sprite->sortingOrder, 0);
}

TEST_F(GuideManagerTest, TheHandLeavesWhenItsTimeIsUpOrItsTargetGoes) {
  const Ref<GuideHandTips> hand = guide->HandTips();
  hand->ShowHandTip({}, 3);
  // A quick tip with a time of 0 does not cut short the 3 seconds already running: the hand is
  // there at 2.9 and gone at 3.1.
  hand->ShowHandTipQuick({}, 0);
  driver.Wait(2.9);
  EXPECT_TRUE(hand->IsShowing());
  driver.Wait(0.2);
  EXPECT_FALSE(hand->IsShowing());

  const auto endings = std::make_shared<int>(0);
  const Ref<Node> target = Node::Create("Target");
  hand->ShowHandTipsTrace(target, 100, {0, 1, 0}, [endings] { ++*endings; });
  // The target moves after the hand is shown, and the hand follows: y 1 plus the offset of 1 makes
  // 2.
  target->SetPosition(Vector2(1, 1));
  driver.Step(2);
  EXPECT_NEAR(hand->node()->Position().y, 2, 0.01);
  Destroy(target);
  driver.Step(3);
  EXPECT_EQ(*endings, 1);

  // From x 0 to 2 in 2 seconds, so after 1.5 seconds the hand is near 1.5. The count already
  // stands at 1 from the lost target, hence the wait for 2.
  hand->ShowHandTipsSlipPath({{0, 0, 0}, {2, 0, 0}}, 2, [endings] { ++*endings; });
  driver.Wait(1.5);
  EXPECT_NEAR(hand->node()->Position().x, 1.5, 0.2);
  driver.Until([&] { return *endings == 2; }, 6);
}

TEST_F(GuideManagerTest, ATapFinishesALineAndNeverSkipsOne) {
  AddSteps(R"(<BaseGuidePoint m_GuideGroupType="Guide11"/>)");
  guide->StartGuide(Guide11);
  driver.Wait(0.2);
  const auto endings = std::make_shared<int>(0);
  // Long enough to be still appearing after 0.4 seconds. Each line therefore takes two taps, one
  // to finish it and one to move on, which is why each word stands twice in the list below.
  const std::string line = "<b>你好</b>" + std::string(60, '.');
  guide->_CharacterTips()->ShowGuide("Role_3020", {line + "first", line + "second"}, [endings] { ++*endings; });
  for (const char* shown : {"first", "first", "second", "second"}) {
    driver.Wait(0.4);
    driver.Expect(fmt::format("text AnimCharacterTips contains \"{}\"", shown));
    EXPECT_EQ(*endings, 0);
    driver.Tap("AnimCharacterTips._BtnNext");
  }
  // The last tap may have ended the talk already; either way the callback must have run exactly
  // once.
  guide->_CharacterTips()->ForceComplete();
  EXPECT_EQ(*endings, 1);
}

}  // namespace
