/*
 * Puts small pieces of markup on screen, runs FindScreenDefects over them and compares the reports
 * it returns. A faulty layout must give exactly one report containing the expected words, and a
 * harmless one that looks much like it must give none. The two fixture helpers build, step,
 * inspect and tear down a piece of markup, one for the popup layer and one for the scene. The hand
 * test does the same by hand, since it must place and hide things between the steps.
 */
#include "drive/gallery/Gallery.h"
#include "engine/render/Camera.h"
#include "engine/templates/Template.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"
#include "tutorials/tips/GuideHandTips.h"
#include "ui/UIMgr.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The gallery's inspection, on one small screen at a time.
class ScreenDefectsTest : public UiTest {
 protected:
  // A non-empty shown replaces the text of a Text found under the root, so the markup must then
  // hold one; with an empty one the markup's own text stays. The screen is inspected as a whole,
  // so whatever else is up at the time would be reported too.
  std::vector<std::string> DefectsOf(const std::string& xml, const std::string& shown = "") {
    const Ref<Node> root = Template::Parse("Defects", xml).Instantiate(UIMgr::Instance()->m_PopContent);
    if (!shown.empty()) root->GetComponentInChildren<Text>()->SetText(shown);
    // The new nodes get a frame before they are inspected, and another passes after Destroy, so
    // that nothing of this case is left on screen to spoil the count of the next.
    driver.Step();
    std::vector<std::string> defects = FindScreenDefects();
    Destroy(root);
    driver.Step();
    return defects;
  }

  // The same, for a piece of the scene in the middle of the screen.
  std::vector<std::string> SceneDefectsOf(const std::string& xml) {
    const Ref<Node> root = Template::Parse("Defects", xml).Instantiate();
    // Without a parent the piece lands in the scene, so it is moved to where the camera looks; out
    // of view it would not test what a player sees.
    root->SetPosition(Vector3(Camera::VisibleRect().Center(), 0));
    driver.Step();
    std::vector<std::string> defects = FindScreenDefects();
    Destroy(root);
    driver.Step();
    return defects;
  }
};

TEST_F(ScreenDefectsTest, EachDefectAPlayerWouldSeeIsNamed) {
  // Markup, the text to put into it (empty to keep the markup's own), and words the single report
  // must contain.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {R"(<Column><Label/></Column>)", "Pop_Gift_1001", "bare key"},
      {R"(<Column><Label/></Column>)", "Pay {0} coins", "placeholder"},
      {R"(<Column><Label/></Column>)", "<Sprite=Cash_icon/>", "placeholder"},
      {R"(<Column><Label/></Column>)", "Sunny \U0010FFFD", "no glyph"},
      {R"(<Column><Label width="80" style="oneLine"/></Column>)", "A line far longer than its box", "overflows"},
      {R"(<Column><Icon size="64"/></Column>)", "", "lacks its sprite"},
      {R"(<Node size="400 200"><Label text="Common_1015"/><Label text="Common_1015" pos="14 8"/></Node>)", "",
       "is drawn over"},
      {R"(<Node size="110 70"><Label text="Common_1015"/>
             <Image sprite="Ui_PillInk" size="90 34"><Label text="Common_1015" pos="6 4"/></Image></Node>)",
       "", "is drawn over"},
      {R"(<Node component="RectClip" size="90 60"><Label anchor="center" style="oneLine" width="400"/></Node>)",
       "A line far wider than the clip", "cut off"},
      {R"(<Node size="600"><Button text="Common_1015" anchor="center" pos="900 0"/></Node>)", "",
       "tap target off the screen"},
      {R"(<Column><Image sprite="Ui_Card" size="100 60"><Label style="oneLine"/></Image></Column>)",
       "A figure far wider than its card", "runs out of its frame"},
  };
  for (const auto& [xml, shown, defect] : cases) {
    // ElementsAre with one matcher also fails on a second report, so a case may not trip over
    // another defect on the side.
    EXPECT_THAT(DefectsOf(xml, shown), ElementsAre(HasSubstr(defect))) << xml << " " << shown;
  }
  // Texts that only touch, a text within its clip, and texts that a panel or a popup's mask hides from another.
  EXPECT_THAT(DefectsOf(R"(<Column><Label text="Common_1015"/><Button text="Common_1015"/></Column>)"), IsEmpty());
  // A label under its tile, wider than the tile, lies there by design.
  EXPECT_THAT(DefectsOf(R"(<Column><Image sprite="Ui_Card" size="60 60"><Label style="oneLine" anchor="bottom"
                           pos="0 -30"/></Image></Column>)",
                        "Wider than the tile"),
              IsEmpty());
  // With no gap the two labels share an edge; touching is not overlapping.
  EXPECT_THAT(DefectsOf(R"(<Column gap="0"><Label text="Common_1015"/><Label text="Common_1015"/></Column>)"),
              IsEmpty());
  EXPECT_THAT(
      DefectsOf(R"(<Node component="RectClip" size="300 60"><Label text="Common_1015" anchor="center"/></Node>)"),
      IsEmpty());
  // The second label sits where it would run into the first, but the picture beneath it fills the
  // whole 400 by 200 and hides the first. The 90 by 34 picture in the table above leaves part of
  // its neighbour in view and is reported.
  EXPECT_THAT(DefectsOf(R"(<Node size="400 200"><Label text="Common_1015"/>
                           <Image sprite="Ui_PillInk" size="400 200"><Label text="Common_1015" pos="14 8"/></Image></Node>)"),
              IsEmpty());
  // The same two overlapping labels as in the table, except that the second lies in a node of its
  // own named Pop_Over, and here the overlap is accepted.
  EXPECT_THAT(DefectsOf(R"(<Node size="400 200"><Label text="Common_1015"/>
                           <Node name="Pop_Over" size="400 200"><Label text="Common_1015" pos="14 8"/></Node></Node>)"),
              IsEmpty());
}

// A picture of another screen over part of a text leaves a fragment to read; over all of it, or dimming it, it does
// not.
TEST_F(ScreenDefectsTest, ATextHalfUnderAnotherScreensPictureIsNamed) {
  // Both windows fill the same 400 by 200 area. The text is in the first and the picture in the
  // second, which comes later and so is drawn on top.
  const auto over = [](const char* picture) {
    return std::string(R"(<Node size="400 200"><Node name="Window_Back" anchor="fill"><Label text="Common_1015"/></Node>
                          <Node name="Window_Front" anchor="fill">)") +
           picture + "</Node></Node>";
  };
  EXPECT_THAT(DefectsOf(over(R"(<Image sprite="Ui_PillInk" size="34 60"/>)")),
              ElementsAre(HasSubstr("is half hidden under")));
  EXPECT_THAT(DefectsOf(over(R"(<Image sprite="Ui_PillInk" size="400 200"/>)")), IsEmpty());
  // The colour's last two digits are its opacity: 0x80 is 128 of 255, about half, so the text
  // still shows through.
  EXPECT_THAT(DefectsOf(over(R"(<Image sprite="Ui_PillInk" size="34 60" color="#1e140e80"/>)")), IsEmpty());
  // Moved 120 to the side, the 34 wide picture spans 103 to 137 from the middle and misses the
  // text.
  EXPECT_THAT(DefectsOf(over(R"(<Image sprite="Ui_PillInk" size="34 60" pos="120 0"/>)")), IsEmpty());
}

// In the scene: a name under another figure's picture, and a thing that takes taps with nothing drawn.
TEST_F(ScreenDefectsTest, AFigureOverAnothersNameAndATapWithNothingDrawnAreNamed) {
  // Near sorts above Far, so its picture is drawn over Far's text. The format string takes the
  // name before the offset, the reverse of the parameters.
  const auto figures = [](const char* nearOffset, const char* nearName) {
    return fmt::format(R"(<Node><Node name="Far" component="SortingGroup" sortingOrder="1">
                            <WorldText text="Detour and Sons" fontSize="24" size="2 0.4"/></Node>
                          <Node name="{}" component="SortingGroup" sortingOrder="2">
                            <SpriteRenderer sprite="Ui_PillInk" size="0.6 0.6" pos="{}"/></Node></Node>)",
                       nearName, nearOffset);
  };
  EXPECT_THAT(SceneDefectsOf(figures("0 0", "Near")), ElementsAre(HasSubstr("is covered by another figure")));
  // The text reaches 0.2 above its middle. A picture 0.6 high raised by 1.5 begins at 1.2, well
  // clear of it.
  EXPECT_THAT(SceneDefectsOf(figures("0 1.5", "Near")), IsEmpty());
  // A figure's own picture over its name is its own business.
  EXPECT_THAT(
      SceneDefectsOf(R"(<Node component="SortingGroup"><WorldText text="Detour and Sons" fontSize="24" size="2 0.4"/>
                                <SpriteRenderer sprite="Ui_PillInk" size="0.6 0.6" sortingOrder="1"/></Node>)"),
      IsEmpty());

  // The touch area is on the outer node and stays active; only the picture inside is switched, so
  // a hidden face leaves something that takes taps but cannot be seen.
  const auto pin = [](const char* faceShown) {
    return fmt::format(R"(<SceneSelectable component="TouchArea SortingGroup" radius="0.4" call="Ping">
                            <Node name="Face" active="{}"><SpriteRenderer sprite="Ui_PillInk" size="0.6 0.6"/></Node>
                          </SceneSelectable>)",
                       faceShown);
  };
  EXPECT_THAT(SceneDefectsOf(pin("false")), ElementsAre(HasSubstr("is a tap target with nothing drawn")));
  EXPECT_THAT(SceneDefectsOf(pin("true")), IsEmpty());
  // A touch area of its own stands for what its parent draws.
  EXPECT_THAT(SceneDefectsOf(R"(<Node component="SortingGroup"><SpriteRenderer sprite="Ui_PillInk" size="0.6 0.6"/>
                                <TouchArea name="Tap" component="SceneSelectable" box="0.6 0.6"/></Node>)"),
              IsEmpty());
}

// A tutorial's hand comes down on something that takes the tap: on the button, not beside it nor on it hidden.
TEST_F(ScreenDefectsTest, AHintHandOverNothingToTapIsNamed) {
  struct Case {
    const char* name;
    Vector2 offFromButton;  // in the button's sizes
    bool buttonShown;
    bool isDefect;
  };
  // The offset is multiplied by the button's size, so -3 puts the hand three button heights below
  // its middle, whatever size the button turns out to have.
  const Case cases[] = {
      {"on the button", {0, 0}, true, false},
      {"beside it", {0, -3}, true, true},
      {"on it hidden", {0, 0}, false, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const Ref<Node> root = Template::Parse("Defects", R"(<Node size="600"><Button text="Common_1015"/></Node>)")
                               .Instantiate(UIMgr::Instance()->m_PopContent);
    const Ref<Node> button = root->GetComponentInChildren<Selectable>()->node();
    const Ref<Node> hands = Content::FindAsset<Template>("HandTips").Instantiate(UIMgr::Instance()->m_PopContent);
    // Position and WorldRect are read right after this, so the button needs a frame to be laid out
    // first.
    driver.Step();
    hands->GetComponent<GuideHandTips>()->ShowHandTip(
        Vector2(button->Position()) + row.offFromButton * button->WorldRect().Size(), 0);
    // Hidden only once the hand has been placed from its rectangle. The hand keeps pointing at the
    // same spot, where nothing takes the tap any more.
    button->SetActive(row.buttonShown);
    driver.Step();
    const std::vector<std::string> defects = FindScreenDefects();
    Destroy(root);
    // The hand hangs beside the root under the popup layer, not inside it, so it has to be
    // destroyed separately.
    Destroy(hands);
    driver.Step();
    if (row.isDefect) {
      EXPECT_THAT(defects, ElementsAre(HasSubstr("points where a tap reaches nothing")));
    } else {
      EXPECT_THAT(defects, IsEmpty());
    }
  }
}

}  // namespace
