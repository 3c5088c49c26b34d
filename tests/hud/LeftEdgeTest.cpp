#include <optional>

#include "data/GameDataMgr.h"
#include "drive/AdvancedGame.h"
#include "drive/Visitors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hall/model/ViewEquipUserData.h"
#include "support/GameTest.h"
#include "ui/scene/BaseSceneNode.h"

namespace {

// All that a button draws: its disc, its label, and the marks and tags that stick out. Of a label, the lines its
// letters take, less the room above and below them that two lines may share. A column lays its buttons edge to edge,
// so the box comes in by half a screen unit on each side, and boxes that only touch pass.
Rect Drawn(const Ref<Node>& node) {
  constexpr float kRoomAboveAndBelow = 0.15f;
  std::optional<Rect> extent;
  for (const auto& graphic : node->GetComponentsInChildren<Graphic>()) {
    const Ref<Text> text = graphic.As<Text>();
    if (text && text->PlainText().empty()) continue;
    Rect part = graphic->node()->WorldRect();
    if (text) {
      Rect lines = text->LinesRect();
      const float room = kRoomAboveAndBelow * lines.Height() / static_cast<float>(std::max(1, text->LineCount()));
      lines.min.y += room;
      lines.max.y -= room;
      part = text->node()->LocalToWorld().Bounds(lines);
    }
    if (part.IsEmpty()) continue;
    extent = extent ? Rect{glm::min(extent->min, part.min), glm::max(extent->max, part.max)} : part;
  }
  if (!extent) return {};
  const Vector2 touch(0.005f);
  return {extent->min + touch, extent->max - touch};
}

// The left edge's column, and the special customers' buttons beside it.
std::vector<Ref<Node>> ShownOnLeftEdge() {
  std::vector<Ref<Node>> shown;
  const auto add = [&](const Ref<Node>& button) {
    if (button && button->ActiveInHierarchy() && !button->WorldRect().IsEmpty()) shown.push_back(button);
  };
  if (const Ref<Node> edge = Scene::Find("LeftEdge")) {
    for (const auto& button : edge->Children()) add(button);
  }
  add(Scene::Find("FBtn_BuffSpcu"));
  add(Scene::Find("FBtn_DebuffSpcu"));
  return shown;
}

// A few hours in, with a delivery under way and the special customers given, the left edge at its fullest: no button
// covers another, and on the street none covers the lottery machine or its gauge.
class LeftEdgeTest : public GameTest {
 protected:
  void ExpectClearAtItsFullest(EGameView view, const std::vector<std::string>& visitors, const std::string& shown) {
    AdvanceAgency(driver, 3);
    BaseSceneNode::FocusView(view);
    GameDataMgr::_ViewEquipUserData()->UpLvEquip("Hall_Plant", 3, true);
    for (const auto& id : visitors) SendVisitor(id);
    driver.Until(shown + " and visible FBtn_Deliver and visible FBtn_Double and visible FBtn_TourGuide", 30);
    driver.Step();

    const auto buttons = ShownOnLeftEdge();
    EXPECT_GE(buttons.size(), 4 + visitors.size());
    std::vector<Rect> lottery;
    if (view == EGameView::View_Main) {
      const Ref<Node> machine = Scene::Find("Lottery");
      ASSERT_TRUE(machine);
      for (const auto& sprite : machine->GetComponentsInChildren<SpriteRenderer>()) {
        // The glow of a ready draw shines out behind the machine; what must stay in sight is the machine itself.
        if (sprite->node()->Name() != "Rays") lottery.push_back(sprite->Bounds());
      }
      ASSERT_FALSE(lottery.empty());
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
      const Rect button = Drawn(buttons[i]);
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        EXPECT_FALSE(button.Overlaps(Drawn(buttons[j]))) << buttons[i]->Name() << " and " << buttons[j]->Name();
      }
      for (const Rect& part : lottery) EXPECT_FALSE(button.Overlaps(part)) << buttons[i]->Name() << " on the lottery";
    }
  }
};

// A special customer's button shows while the player looks at the other view: on the street, the poacher at work in
// the hall; in the hall, a sponsor and a scalper out on the street.
TEST_F(LeftEdgeTest, OnTheStreetWithThePoacherInTheHall) {
  ExpectClearAtItsFullest(EGameView::View_Main, {"SpeCus_6"}, "visible FBtn_DebuffSpcu");
}

TEST_F(LeftEdgeTest, InTheHallWithASponsorAndAScalperOnTheStreet) {
  ExpectClearAtItsFullest(EGameView::View_Hall, {"SpeCus_3", "SpeCus_2"},
                          "visible FBtn_BuffSpcu and visible FBtn_DebuffSpcu");
}

}  // namespace
