/*
 * These tests build node trees from template XML and check what lands in the components: bound
 * references, field values, error texts and the assets that names lead to. The component classes
 * here are the targets; two name their fields in COMPONENT, and one lists them by hand. The first
 * two tests parse once, build three times and alter each instance after checking it, so a value
 * shared between builds would show up in a later check. The last test works on the shared Content
 * roots and puts another file behind a name halfway through.
 */
#include <array>

#include "engine/base/Files.h"
#include "support/TestSupport.h"

namespace {

class SamplePart : public Component {
  COMPONENT(SamplePart, Component, label, tint, marker)

 public:
  std::string label;
  Color tint;
  // May stay unbound: the repeated parts in the first test set no marker and still build, while an
  // unbound Ref such as SampleScreen.marker is an error.
  OptionalRef<Node> marker;
};
REGISTER(SamplePart)

class SampleScreen : public Component {
  COMPONENT(SampleScreen, Component, marker, parts, rows, other)

 public:
  struct Row {
    int count = 0;
    Ref<Node> icon;
    FIELDS(count, icon)
  };

  // Records whether the marker was already bound at creation. The flag is not in the COMPONENT
  // list, so it is not a template field.
  void OnCreated() override { boundWhenCreated = static_cast<bool>(marker); }

  Ref<Node> marker;
  std::vector<Ref<SamplePart>> parts;
  std::vector<Row> rows;
  Template other;
  bool boundWhenCreated = false;
};
REGISTER(SampleScreen)

// Every instance comes out the same: what the first build works out once must not carry anything over to the next.
TEST(Template, NestsTemplatesAndBindsFieldsInTheFileThatNamesThem) {
  // Inner fills marker and rows[1].icon through its ref, while rows[0].icon reaches the same node
  // by a path. The frame has a ref but no name, and is found as "parts". Off has no ref, so it
  // stays out of the parts list.
  const Template screenTemplate = Template::Parse("Screen", R"(
    <SampleScreen other="SampleFrame" size="200 100">
      <Field name="rows"><Item count="2" icon="Body/Inner"/><Item count="3"/></Field>
      <SampleFrame ref="parts" title="Hello" badge="true">
        <Node name="Inner" ref="marker rows[1].icon"/>
        <Node name="Footer" slot="footer"/>
        <Set node="Badge" active="false"/>
      </SampleFrame>
      <Repeat count="2"><SamplePart ref="parts" name="Part{i}" style="sample" label="own"/></Repeat>
      <Node name="Bar" anchor="top-fill" height="30" inset="0 10 0 20"/>
      <SamplePart name="Off" SamplePart.enabled="false" label="first" SamplePart.label="last"/>
    </SampleScreen>)");
  for (int instance = 0; instance < 3; ++instance) {
    SCOPED_TRACE(instance);
    const Ref<Node> root = screenTemplate.Instantiate();
    const auto screen = root->GetComponent<SampleScreen>();
    EXPECT_TRUE(screen->boundWhenCreated);
    EXPECT_EQ(screen->marker, root->Find("parts/Body/Inner"));
    EXPECT_EQ(screen->rows.at(0).icon, screen->marker);
    EXPECT_EQ(screen->rows.at(1).icon, screen->marker);
    EXPECT_EQ(screen->other.Name(), "SampleFrame");

    // One part comes from the nested frame and two from Repeat, whose {i} counts from 1, so index
    // 2 holds Part2.
    ASSERT_EQ(screen->parts.size(), 3u);
    EXPECT_EQ(screen->parts[0]->label, "Hello");
    EXPECT_EQ(screen->parts[0]->marker->Name(), "Head");
    EXPECT_FALSE(root->Find("parts/Badge")->ActiveSelf());
    EXPECT_TRUE(root->Find("parts/Footer") && !root->Find("parts/NoFooter"));
    EXPECT_EQ(screen->parts[2]->node()->Name(), "Part2");
    EXPECT_EQ(screen->parts[2]->label, "own");
    EXPECT_EQ(screen->parts[2]->tint, Color::FromRgb(0x0000ff));
    // The screen is 200 by 100 around the origin, and inset reads top, right, bottom, left: x runs
    // from -100 + 20 = -80 to 100 - 10 = 90, y from 50 - 30 = 20 to 50.
    EXPECT_EQ(root->Find("Bar")->WorldRect(), (Rect{{-80, 20}, {90, 50}}));
    const auto off = root->Find("Off")->GetComponent<SamplePart>();
    EXPECT_FALSE(off->IsEnabled());
    EXPECT_EQ(off->label, "last");
    // Spoils this instance, so that the next pass would fail if builds shared these values.
    off->label = "changed";
    root->Find("Bar")->SetAnchoredPosition({5, 5});
  }
}

ENUM(SampleSide, Left, Right)

// A field list written by hand may name a variable outside the component: here each instance has a text of its own
// in a table, so it lies at another distance from each.
class TabledLabel : public Component {
 public:
  using Self = TabledLabel;
  using Base = Component;
  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override;

  // The names in the string pair up with the arguments by position, so a change to one needs the
  // same change in the other.
  void ListFields(auto& list) {
    Base::ListFields(list);
    list.Add("label, count, offset, weight, side, total, tint", Texts()[index], count, offset, weight, side, total,
             tint);
  }

  static std::array<std::string, 4>& Texts() {
    static std::array<std::string, 4> texts;
    return texts;
  }

  // Up to four labels made in a row have different slots; the fifth gets 4 % 4 = 0 and shares the
  // text of the first, so a test must not compare more than four at once.
  size_t index = s_Next++ % Texts().size();
  int count = 0;
  Vector3 offset;
  float weight = 0;
  SampleSide side = SampleSide::Left;
  int64_t total = 0;
  Color tint;

 private:
  static inline size_t s_Next = 0;
};
REGISTER(TabledLabel)

// Later builds go straight to the place of each field that the first one found, which holds only for members, and
// copy the numbers that it read.
TEST(Template, EachBuildSetsTheFieldsOfItsOwnInstance) {
  // total lies beyond the range of 32 bits, and the eight digits of tint end in the alpha, 0x80 =
  // 128 of 255.
  const Template labels = Template::Parse("Labels", R"(
    <Node>
      <TabledLabel name="Tabled" label="tabled" count="4" offset="1 2 3" weight="0.5" side="Right" total="-9000000000"
                   tint="#ff800080"/>
      <SamplePart name="Member" label="member" ref="marker"/>
    </Node>)");
  std::vector<Ref<Node>> built;
  for (int instance = 0; instance < 3; ++instance) {
    SCOPED_TRACE(instance);
    built.push_back(labels.Instantiate());
    const auto tabled = built.back()->Find("Tabled")->GetComponent<TabledLabel>();
    const auto member = built.back()->Find("Member")->GetComponent<SamplePart>();
    EXPECT_EQ(TabledLabel::Texts()[tabled->index], "tabled");
    EXPECT_EQ(tabled->count, 4);
    EXPECT_EQ(tabled->offset, Vector3(1, 2, 3));
    EXPECT_EQ(tabled->weight, 0.5f);
    EXPECT_EQ(tabled->side, SampleSide::Right);
    EXPECT_EQ(tabled->total, -9000000000);
    EXPECT_EQ(tabled->tint, Color::FromRgb(0xff8000).WithAlpha(128 / 255.0f));
    EXPECT_EQ(member->label, "member");
    // A ref may name a field of the component on its own element, so this part points at its own
    // node.
    EXPECT_EQ(member->marker, member->node());
    // Overwrites the values once they are checked: a later build that took them over, or wrote
    // into this instance, would fail in the next pass or in the last loop.
    TabledLabel::Texts()[tabled->index] = "changed";
    tabled->count = 0;
    tabled->offset = {};
    tabled->weight = 0;
    tabled->side = SampleSide::Left;
    tabled->total = 0;
    tabled->tint = {};
    member->label = "changed";
  }
  for (const Ref<Node>& root : built) {
    EXPECT_EQ(TabledLabel::Texts()[root->Find("Tabled")->GetComponent<TabledLabel>()->index], "changed");
    EXPECT_EQ(root->Find("Member")->GetComponent<SamplePart>()->label, "changed");
  }
}

TEST(Template, AMistakeNamesItsLineAndBuildsNothing) {
  // Each pair is one bad line and the start of the message it must give. With ref='parts' the
  // field exists, but it takes a SamplePart, which that element does not have.
  const std::pair<std::string, std::string> cases[] = {
      {"<Nonsense/>", "unknown tag \"Nonsense\""},
      {"<Node colour='red'/>", "unknown attribute \"colour\""},
      {"<Node ref='nowhere'/>", "no enclosing component has a field \"nowhere\""},
      {"<Node size='big'/>", "bad value"},
      {"<Node style='none'/>", "unknown style"},
      {"<SamplePart tint='$none'/>", "the theme has no value"},
      {"<SampleScreen/>", "SampleScreen.marker is not bound"},
      {"<SampleScreen ref='parts'/>", "nothing here has the type"},
      {"<SampleScreen other='Missing'/>", "bad value or unknown asset"},
      {"<Node <", "Error parsing"},
  };
  for (const auto& [line, message] : cases) {
    const ExpectedError error("Broken:2: " + message);
    const Template broken = Template::Parse("Broken", "<Node>\n" + line + "</Node>");
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_FALSE(broken && broken.Instantiate()) << line;
      EXPECT_EQ(Node::SceneRoot().ChildCount(), 0);
    }
    // A mistake that parsing finds is reported once and leaves an empty template, which is never
    // built; one that shows up in building is reported by both attempts.
    EXPECT_EQ(error.Count(), broken ? 2 : 1) << line;
  }
}

// Assets are kept once found by name, by the content and by each setting of a template that names one; a root added
// later still hides what was found before.
TEST(Template, AnAssetFoundBeforeIsHiddenByARootAddedLater) {
  const Template before = Content::FindAsset<Template>("SampleFrame");
  ASSERT_TRUE(before);
  EXPECT_EQ(Content::FindAsset<Template>("SampleFrame"), before);
  const Template naming =
      Template::Parse("Naming", R"(<SampleScreen other="SampleFrame"><Node ref="marker"/></SampleScreen>)");
  const auto otherOfABuild = [&] { return naming.Instantiate()->GetComponent<SampleScreen>()->other; };
  EXPECT_EQ(otherOfABuild(), before);
  EXPECT_EQ(otherOfABuild(), before);
  // An element named after a template nests the file that a template parsed from then on finds.
  const auto nestedPart = [] {
    return Template::Parse("Nesting", "<Node><SampleFrame name='Frame'/></Node>")
        .Instantiate()
        ->Find("Frame")
        ->GetComponent<SamplePart>();
  };
  EXPECT_TRUE(nestedPart());

  const std::filesystem::path overlay = Host::DataDir() / "overlay";
  std::filesystem::create_directories(overlay / "fixtures");
  // The overlay file holds a bare Node, so a build without a SamplePart shows that this file was
  // used.
  ASSERT_TRUE(WriteFileAtomically(overlay / "fixtures" / "SampleFrame.xml", "<Node/>"));
  Content::AddRoot(overlay);
  const Template after = Content::FindAsset<Template>("SampleFrame");
  ASSERT_TRUE(after && after != before);
  // This template was parsed and built before the root was added, so it must give up the asset it
  // had kept.
  EXPECT_EQ(otherOfABuild(), after);
  EXPECT_FALSE(after.Instantiate()->GetComponent<SamplePart>());
  EXPECT_FALSE(nestedPart());
  EXPECT_EQ(Content::FindAsset<Template>("Missing"), Template());
}

}  // namespace
