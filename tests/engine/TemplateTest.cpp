#include "support/TestSupport.h"

namespace {

class SamplePart : public Component {
  COMPONENT(SamplePart, Component, label, tint, marker)

 public:
  std::string label;
  Color tint;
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

  void OnCreated() override { boundWhenCreated = static_cast<bool>(marker); }

  Ref<Node> marker;
  std::vector<Ref<SamplePart>> parts;
  std::vector<Row> rows;
  Template other;
  bool boundWhenCreated = false;
};
REGISTER(SampleScreen)

TEST(Template, NestsTemplatesAndBindsFieldsInTheFileThatNamesThem) {
  const Ref<Node> root = Template::Parse("Screen", R"(
    <SampleScreen other="SampleFrame" size="200 100">
      <Field name="rows"><Item count="2" icon="Body/Inner"/><Item count="3"/></Field>
      <SampleFrame ref="parts" title="Hello" badge="true">
        <Node name="Inner" ref="marker rows[1].icon"/>
        <Node name="Footer" slot="footer"/>
        <Set node="Badge" active="false"/>
      </SampleFrame>
      <Repeat count="2"><SamplePart ref="parts" name="Part{i}" style="sample" label="own"/></Repeat>
      <Node name="Bar" anchor="top-fill" height="30" inset="0 10 0 20"/>
    </SampleScreen>)")
                             .Instantiate();
  const auto screen = root->GetComponent<SampleScreen>();
  EXPECT_TRUE(screen->boundWhenCreated);
  EXPECT_EQ(screen->marker, root->Find("parts/Body/Inner"));
  EXPECT_EQ(screen->rows.at(0).icon, screen->marker);
  EXPECT_EQ(screen->rows.at(1).icon, screen->marker);
  EXPECT_EQ(screen->other.Name(), "SampleFrame");

  ASSERT_EQ(screen->parts.size(), 3u);
  EXPECT_EQ(screen->parts[0]->label, "Hello");
  EXPECT_EQ(screen->parts[0]->marker->Name(), "Head");
  EXPECT_FALSE(root->Find("parts/Badge")->ActiveSelf());
  EXPECT_TRUE(root->Find("parts/Footer") && !root->Find("parts/NoFooter"));
  EXPECT_EQ(screen->parts[2]->node()->Name(), "Part2");
  EXPECT_EQ(screen->parts[2]->label, "own");
  EXPECT_EQ(screen->parts[2]->tint, Color::FromRgb(0x0000ff));
  EXPECT_EQ(root->Find("Bar")->WorldRect(), (Rect{{-80, 20}, {90, 50}}));
}

TEST(Template, AMistakeNamesItsLineAndBuildsNothing) {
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
    EXPECT_FALSE(broken && broken.Instantiate()) << line;
    EXPECT_EQ(Node::SceneRoot().ChildCount(), 0);
  }
}

}  // namespace
