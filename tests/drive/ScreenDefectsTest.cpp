#include "drive/gallery/Gallery.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"
#include "ui/UIMgr.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The gallery's inspection, on one small screen at a time.
class ScreenDefectsTest : public UiTest {
 protected:
  std::vector<std::string> DefectsOf(const std::string& xml, const std::string& shown = "") {
    const Ref<Node> root = Template::Parse("Defects", xml).Instantiate(UIMgr::Instance()->m_PopContent);
    if (!shown.empty()) root->GetComponentInChildren<Text>()->SetText(shown);
    driver.Step();
    std::vector<std::string> defects = FindScreenDefects();
    Destroy(root);
    driver.Step();
    return defects;
  }
};

TEST_F(ScreenDefectsTest, EachDefectAPlayerWouldSeeIsNamed) {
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
  };
  for (const auto& [xml, shown, defect] : cases) {
    EXPECT_THAT(DefectsOf(xml, shown), ElementsAre(HasSubstr(defect))) << xml << " " << shown;
  }
  // Texts that only touch, a text within its clip, and texts that a panel or a popup's mask hides from another.
  EXPECT_THAT(DefectsOf(R"(<Column><Label text="Common_1015"/><Button text="Common_1015"/></Column>)"), IsEmpty());
  EXPECT_THAT(DefectsOf(R"(<Column gap="0"><Label text="Common_1015"/><Label text="Common_1015"/></Column>)"),
              IsEmpty());
  EXPECT_THAT(
      DefectsOf(R"(<Node component="RectClip" size="300 60"><Label text="Common_1015" anchor="center"/></Node>)"),
      IsEmpty());
  EXPECT_THAT(DefectsOf(R"(<Node size="400 200"><Label text="Common_1015"/>
                           <Image sprite="Ui_PillInk" size="400 200"><Label text="Common_1015" pos="14 8"/></Image></Node>)"),
              IsEmpty());
  EXPECT_THAT(DefectsOf(R"(<Node size="400 200"><Label text="Common_1015"/>
                           <Node name="Pop_Over" size="400 200"><Label text="Common_1015" pos="14 8"/></Node></Node>)"),
              IsEmpty());
}

// A picture of another screen over part of a text leaves a fragment to read; over all of it, or dimming it, it does
// not.
TEST_F(ScreenDefectsTest, ATextHalfUnderAnotherScreensPictureIsNamed) {
  const auto over = [](const char* picture) {
    return std::string(R"(<Node size="400 200"><Node name="Window_Back" anchor="fill"><Label text="Common_1015"/></Node>
                          <Node name="Window_Front" anchor="fill">)") +
           picture + "</Node></Node>";
  };
  EXPECT_THAT(DefectsOf(over(R"(<Image sprite="Ui_PillInk" size="34 60"/>)")),
              ElementsAre(HasSubstr("is half hidden under")));
  EXPECT_THAT(DefectsOf(over(R"(<Image sprite="Ui_PillInk" size="400 200"/>)")), IsEmpty());
  EXPECT_THAT(DefectsOf(over(R"(<Image sprite="Ui_PillInk" size="34 60" color="#1e140e80"/>)")), IsEmpty());
  EXPECT_THAT(DefectsOf(over(R"(<Image sprite="Ui_PillInk" size="34 60" pos="120 0"/>)")), IsEmpty());
}

}  // namespace
