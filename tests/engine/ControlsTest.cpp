/*
 * Builds controls from markup, feeds them pointer, wheel and key input, and checks how they
 * respond. Most input goes through the Driver, which also steps the frames; some is fed to Input
 * directly, where the moment matters. The screen's middle serves as the usual target, since a
 * control without a position lies there. The tests cover clicks, scrolling, tables, toggles and
 * text entry, and then which scene object gets a touch and when the UI keeps it from the scene.
 */
#include "drive/Driver.h"
#include "engine/input/DragToMove.h"
#include "engine/input/Pointer.h"
#include "engine/input/TapSelector.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/TestSupport.h"

namespace {

class Controls : public testing::Test {
 protected:
  // Scene objects go beside the Canvas, not into it, under one root. The step lays everything out
  // before a test touches or measures it.
  void Build(const std::string& ui, const std::string& scene = "") {
    root = Template::Parse("Test", "<Node>" + scene + "<Canvas>" + ui + "</Canvas></Node>").Instantiate();
    driver.Step();
  }
  template <class T>
  Ref<T> Get(const std::string& name) {
    return root->FindDescendant(name)->GetComponent<T>();
  }
  // The listener holds the counter jointly with the test, so the count can still be read after the
  // control has been destroyed.
  Shared<int> Count(Event<>& event) {
    const auto count = MakeShared<int>(0);
    event.Add([count] { ++*count; });
    return count;
  }

  const Vector2 kCentre = Host::ScreenSize() / 2.0f;
  Driver driver;
  Ref<Node> root;
};

TEST_F(Controls, AClickNeedsPressAndReleaseOnTheButtonEvenWithinOneFrame) {
  Build(R"(<Node name="Go" component="Button" size="100"><Image size="100"/></Node>)");
  const auto clicks = Count(Get<Button>("Go")->onClick);
  // Both arrive before a frame has run, and the press must not be lost to the release.
  Input::FeedPress(kCentre);
  Input::FeedRelease(kCentre);
  driver.Step(2);
  EXPECT_EQ(*clicks, 1);
  // Pressing on the button and releasing off it, the reverse, and a cancelled press are no clicks,
  // so the count stays at 1.
  driver.Drag(kCentre, kCentre + Vector2(200, 0));
  driver.Drag(kCentre + Vector2(200, 0), kCentre);
  Input::FeedPress(kCentre);
  Input::FeedCancel();
  driver.Step(2);
  EXPECT_EQ(*clicks, 1);

  // Destroys the button in the midst of its own click. The counter was added first and still gets
  // to 2.
  Get<Button>("Go")->onClick.Add([this] { DestroyImmediate(root); });
  driver.Tap("Go");
  EXPECT_EQ(*clicks, 2);
}

TEST_F(Controls, ADragOnAButtonScrollsTheListThatRunsThatWay) {
  Build(R"(<ScrollView name="Outer" size="300"><Column>
      <ScrollView name="Inner" direction="Horizontal"><Row><Image name="Go" component="Button" size="900"/></Row></ScrollView>
    </Column></ScrollView>)");
  const auto clicks = Count(Get<Button>("Go")->onClick);
  const auto outer = Get<ScrollView>("Outer"), inner = Get<ScrollView>("Inner");
  // The drag starts on the button inside the inner list, which runs sideways, so the vertical
  // movement has to pass on to the outer one.
  driver.Drag(kCentre, kCentre + Vector2(0, 100));
  EXPECT_NEAR(outer->Offset(), 90, 10);
  EXPECT_EQ(inner->Offset(), 0);
  driver.Drag(kCentre, kCentre - Vector2(100, 0));
  EXPECT_NEAR(inner->Offset(), 90, 10);
  EXPECT_EQ(*clicks, 0);

  driver.Drag(kCentre, kCentre + Vector2(0, 140), 0.05, true);
  // Released in motion, the list has to run past its end first and then come to rest exactly on
  // it.
  driver.Until([&] { return outer->Offset() > outer->MaxOffset(); }, 2);
  driver.Until([&] { return !outer->IsMoving(); }, 2);
  EXPECT_EQ(outer->NormalizedPosition(), 1);
  driver.Wheel("Outer", 20);
  driver.Wait(1);
  EXPECT_NEAR(outer->Offset(), 0, 0.01);
}

TEST_F(Controls, ATableKeepsCellsOnlyForWhatIsInSight) {
  // Three columns with two gaps of 5 leave (310 - 10) / 3 = 100 for each cell. Rows repeat every
  // 50, so a height of 200 shows four of them, 12 cells.
  Build(R"(<TableView name="Table" size="310 200" columns="3" gap="5"><Text height="45"/></TableView>)");
  const auto table = Get<TableView>("Table");
  const Action<Text&, int> fill = [](Text& cell, int index) { cell.SetText(std::to_string(index)); };
  table->Show<Text>(1000, fill);
  EXPECT_EQ(table->LiveCells().size(), 12u);
  EXPECT_EQ(table->CellAt(4)->node()->Size(), Vector2(100, 45));

  // Cell 601 shares its row with 600 and 602, and the row comes into view as a whole, so 600 is in
  // front.
  table->JumpTo(601);
  EXPECT_EQ(table->LiveCells<Text>().front()->text, "600");
  EXPECT_FALSE(table->CellAt(0));
  table->ScrollToEnd();
  driver.Step();
  EXPECT_EQ(table->LiveCells<Text>().back()->text, "999");
  // However far the table has scrolled, cells are used again rather than added; 18 would be six
  // rows.
  EXPECT_LE(table->ContentNode()->ChildCount(), 18);

  table->Show<Text>(2, fill);
  EXPECT_EQ(table->Offset(), 0);
  EXPECT_EQ(table->LiveCells().size(), 2u);
  table->Show<Text>(0, fill);
  driver.Expect("count Text == 0");
}

TEST_F(Controls, TableCellsAreAsTallAsTheirContent) {
  Build(R"(<TableView name="Table" size="200 400"><Text/></TableView>)");
  const auto table = Get<TableView>("Table");
  // Filled while hidden, so the heights have to be worked out once the table is shown.
  table->SetActive(false);
  table->Show<Text>(3,
                    [](Text& cell, int index) { cell.SetText(index == 1 ? "a long text that has to wrap" : "one"); });
  table->SetActive(true);
  driver.Step();
  const auto rectOf = [&](int index) { return table->CellAt(index)->node()->WorldRect(); };
  EXPECT_GT(rectOf(1).Height(), rectOf(0).Height() * 1.5);
  // The y axis points up: the top of the third cell meets the bottom of the taller second one.
  EXPECT_NEAR(rectOf(2).max.y, rectOf(1).min.y, 1e-4);
}

TEST_F(Controls, AToggleGroupKeepsOneOn) {
  Build(R"(<Row component="ToggleGroup"><Toggle name="A" on="true" component="Image" size="80"/>
      <Toggle name="B" component="Image" size="80"/></Row>)");
  driver.Tap("B");
  // The second tap finds B already on and may not switch it off, or the group would have none.
  driver.Tap("B");
  EXPECT_FALSE(Get<Toggle>("A")->IsOn());
  EXPECT_TRUE(Get<Toggle>("B")->IsOn());
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersAndShowsTheComposition) {
  Build(R"(<InputField name="Field" component="Image" size="300 64" limit="4" label="Typed">
      <Text name="Typed" anchor="fill" textAlign="Left"/></InputField>)");
  const auto field = Get<InputField>("Field");
  std::string ended;
  field->onEndEdit.Add([&](const std::string& text) { ended = text; });
  driver.Tap("Field");
  driver.Type("a好");
  // Puts the caret between the two characters, where the composition then appears.
  driver.Press(Key::Left);
  Input::FeedComposition("ni");
  // During a composition this key must not reach the text: "a" before the caret stays, and GetText
  // leaves out the "ni" that is only shown.
  driver.Press(Key::Backspace);
  EXPECT_EQ(Get<Text>("Typed")->text, "ani好");
  EXPECT_EQ(field->GetText(), "a好");
  // The line break is dropped, and "a你们好" reaches the limit of 4, so the last character is
  // refused. Delete then removes the one after the caret.
  driver.Type("你\n们都");
  driver.Press(Key::Delete);
  driver.Tap("at 10 10");
  EXPECT_EQ(ended, "a你们");
  EXPECT_FALSE(Input::TextEntryArea());
}

TEST_F(Controls, SceneObjectsAreTouchedInDrawOrder) {
  Build(R"(<Image name="Mask" anchor="fill" active="false"/>)", R"(
      <SpriteRenderer name="Front" component="SceneSelectable TouchArea" sortingOrder="5" radius="0.5"/>
      <SpriteRenderer name="Back" component="SceneSelectable TouchArea" box="3 3"/>)");
  const auto front = Get<SceneSelectable>("Front"), back = Get<SceneSelectable>("Back");
  const auto taps = Count(front->onTap), releases = Count(front->onReleased);
  driver.Tap(kCentre);
  // Released elsewhere: this counts as a release but not as a tap.
  driver.Drag(kCentre, kCentre + Vector2(200, 0));
  EXPECT_EQ(*taps, 1);
  EXPECT_EQ(*releases, 2);
  // A unit is 100 pixels here, so the front circle reaches 50. This point is about 64 away,
  // outside the circle though inside its square, and well within the back box.
  EXPECT_EQ(TapSelector::Pick(kCentre + Vector2(45, 45)), back);

  root->FindDescendant("Mask")->SetActive(true);
  EXPECT_FALSE(TapSelector::Pick(kCentre));
  // Sorted above the mask, the back object is drawn over it and can be touched again.
  const auto lift = back->node()->AddComponent<SortingGroup>();
  lift->sortingLayer = SortingLayer::UI;
  lift->sortingOrder = 100;
  EXPECT_EQ(TapSelector::Pick(kCentre), back);

  TapSelector::RestrictTo(front);
  EXPECT_EQ(TapSelector::Pick(kCentre), front);
  // This point lies in the back box, 150 pixels to each side, but only the object named may be
  // picked now.
  EXPECT_FALSE(TapSelector::Pick(kCentre + Vector2(100, 0)));
}

TEST_F(Controls, TheMapMovesAndZoomsOnlyBesideTheUi) {
  Build(R"(<Image size="100"/>)", R"(<DragToMove name="Map" inertia="false"/>)");
  // Begins on the image in the middle, so the map stays put; only the second drag counts, 200
  // pixels or 2 units up.
  driver.Drag(kCentre, kCentre + Vector2(200, 0));
  driver.Drag({100, 100}, {100, 300});
  EXPECT_NEAR(glm::distance(root->Find("Map")->Position(), Vector3(0, 2, 0)), 0, 1e-3);
  for (const Vector2& place : {kCentre, Vector2(100, 100)}) {
    Input::FeedMove(place);
    Input::FeedWheel(1);
    driver.Step();
    EXPECT_EQ(Pointer::PinchRatio() > 1, place != kCentre);
  }
}

}  // namespace
