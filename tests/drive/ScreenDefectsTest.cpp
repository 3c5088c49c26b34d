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
      {R"(<Node size="600"><Button text="Common_1015" anchor="center" pos="900 0"/></Node>)", "",
       "tap target off the screen"},
  };
  for (const auto& [xml, shown, defect] : cases) {
    EXPECT_THAT(DefectsOf(xml, shown), ElementsAre(HasSubstr(defect))) << xml << " " << shown;
  }
  EXPECT_THAT(DefectsOf(R"(<Column><Label text="Common_1015"/><Button text="Common_1015"/></Column>)"), IsEmpty());
}

}  // namespace
