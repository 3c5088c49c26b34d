/*
 * Checks how a row layout places child elements of known width around its own origin, and that an
 * element whose parent has no layout is left where it is. The row cases share one parameterised
 * test, which builds the row, lets frames run and compares local positions.
 */
#include "worldmap/scene/InSceneLayout.h"

#include "support/TestSupport.h"

namespace {

// An element of a given width.
class FixedElement : public SceneLayoutElement {
  COMPONENT(FixedElement, SceneLayoutElement, width)

 public:
  float GetPerfectWidth() const override { return width; }
  float GetPerfectHeight() const override { return 1; }
  float width = 0;
};
REGISTER(FixedElement)

struct RowCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  std::string name;
  std::vector<float> widths;
  float space;
  // Matches widths index for index and needs the same length, because the test reads one position
  // per width.
  std::vector<float> positions;
};

class InSceneHORLayoutTest : public testing::TestWithParam<RowCase> {};

TEST_P(InSceneHORLayoutTest, CentresTheRowAndLeavesNoRoomForElementsWithoutWidth) {
  // The row sleeps until its spacing and all its elements are in place, so the layout wakes to a
  // complete row.
  const auto row = Node::CreateDormant("row");
  const auto layout = row->AddComponent<InSceneHORLayout>();
  layout->m_Space = GetParam().space;
  std::vector<Ref<Node>> elements;
  for (const float width : GetParam().widths) {
    const auto element = Node::Create("element", row);
    // A start away from the expected result shows that the layout sets x and also brings y back to
    // 0.
    element->SetLocalPosition(Vector3(9, 9, 0));
    element->AddComponent<FixedElement>()->width = width;
    elements.push_back(element);
  }
  row->Wake();
  Frame::Run(3);
  for (size_t i = 0; i < elements.size(); ++i) {
    EXPECT_FLOAT_EQ(elements[i]->LocalPosition().x, GetParam().positions[i]) << "element " << i;
    EXPECT_FLOAT_EQ(elements[i]->LocalPosition().y, 0);
  }
  Destroy(row);
}

// In the first case the row is 2 + 1 + 3 = 6 wide and starts at -3, so the centres are -2 and 1.5.
// The element without width sits at 0, where the next one begins, and adds no second gap. In the
// second case the width is 5, and the empty element stays at the left edge, -2.5.
INSTANTIATE_TEST_SUITE_P(Rows, InSceneHORLayoutTest,
                         testing::Values(RowCase{"AGapInTheMiddle", {2, 0, 3}, 1, {-2, 0, 1.5f}},
                                         RowCase{"AGapFirst", {0, 2, 2}, 1, {-2.5f, -1.5f, 1.5f}}),
                         [](const auto& info) { return info.param.name; });

TEST(InSceneLayoutTest, AnElementUnderANodeWithoutLayoutStaysAlone) {
  const auto parent = Node::Create("parent");
  const auto element = Node::Create("element", parent);
  element->SetLocalPosition(Vector3(4, 0, 0));
  element->AddComponent<FixedElement>()->width = 2;
  Frame::Run(2);
  EXPECT_FLOAT_EQ(element->LocalPosition().x, 4);
  Destroy(parent);
}

}  // namespace
