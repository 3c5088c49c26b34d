/*
 * Draws small pictures written inline and reads single pixels back, to pin down how sprites are
 * found, placed, sliced, filled and saved. A test stores its art with AddArt, names it without the
 * extension in markup given to Build, and samples the result with ColorAt. Sample points are in
 * pixels from the middle of the screen with y upwards, while a SpriteRenderer's position and size
 * are in units of 100 pixels. Cases sharing a test destroy their node before the next is built.
 */
#include "engine/render/Sprite.h"

#include "engine/render/RenderFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace {

class SpriteTest : public RenderFixture {
 protected:
  void SetUp() override {
    // Red on the left, blue on the right.
    AddArt("Flag.svg", R"(<svg viewBox="0 0 200 100" data-pivot="0 0">
      <rect width="100" height="100" fill="#FF0000"/><rect x="100" width="100" height="100" fill="#0000ff"/></svg>)");
  }
};

TEST_F(SpriteTest, ListsGiveIconsAliasesAndRecolourings) {
  // Swapped reaches Flag through Same. Its two rules must both read the original colours: applied
  // in turn, red would become blue and then red again, leaving the whole flag red.
  AddArt("shop.sprites",
         "# Icons\nCoin\t🪙\nPin\t📍\t64\nSame\t=Flag\nSwapped\t=Same\t#ff0000>#0000ff #0000ff>#ff0000\n");
  EXPECT_EQ(Sprite::Find("Coin").Size(), Vector2(96));
  EXPECT_EQ(Sprite::Find("Pin").Size(), Vector2(64));
  EXPECT_EQ(Sprite::Find("Same").Name(), "Same");
  EXPECT_TRUE(Sprite::Find("🧑‍💼"));
  EXPECT_FALSE(Sprite::Find("金币"));
  EXPECT_FALSE(Sprite::Find("Nothing"));

  Build(R"(<Node><SpriteRenderer sprite="Swapped"/><SpriteRenderer sprite="Coin" pos="0 -2"/></Node>)");
  EXPECT_EQ(ColorAt(50, 50), kBlue);
  EXPECT_EQ(ColorAt(150, 50), kRed);
  EXPECT_NE(ColorAt(0, -200), kBackground);
}

TEST_F(SpriteTest, MistakesNameTheirFileAndGiveAnEmptySprite) {
  AddArt("Torn.svg", "<svg width='1' height='1'>\n<g></svg>");
  AddArt("Endless.svg", "<svg width='1' height='1'><g id='a'><use href='#a'/></g></svg>");
  AddArt("Junk.png", "junk");
  // One mistake a line: a target that does not exist, an alias of itself, colours that are not hex
  // codes, and a size of zero.
  AddArt("bad.sprites", "Lost\t=Nowhere\nLoop\t=Loop\nOdd\t=Flag\tred>blue\nTiny\t🪙\t0\n");
  const std::pair<const char*, const char*> cases[] = {
      {"Torn", "Torn.svg: line 2"}, {"Endless", "Endless.svg"}, {"Junk", "Junk.png"},     {"Lost", "bad.sprites:1"},
      {"Loop", "bad.sprites:2"},    {"Odd", "bad.sprites:3"},   {"Tiny", "bad.sprites:4"}};
  for (const auto& [name, where] : cases) {
    // Must exist before Find, which is where the mistake is reported; AddArt above accepted the
    // broken files without an expected error.
    const ExpectedError error(where);
    EXPECT_FALSE(Sprite::Find(name)) << name;
  }
}

TEST_F(SpriteTest, IsPlacedByItsPivotWhenFlippedMirroredOrTurned) {
  // The pivot is the lower left corner, so the plain flag has red centred on (50, 50). A quarter
  // turn takes (x, y) to (-y, x), hence blue moves from (150, 50) to (-50, 150). Size 1 by 3 gives
  // 100 by 300 pixels, so each colour is 50 wide and y = 280 is still inside.
  const std::tuple<const char*, Vector2, Vector2> cases[] = {{"", {50, 50}, {150, 50}},
                                                             {"flipX='true'", {-50, 50}, {-150, 50}},
                                                             {"scale='-1 -1'", {-50, -50}, {-150, -50}},
                                                             {"rotation='90'", {-50, 50}, {-50, 150}},
                                                             {"size='1 3'", {25, 280}, {75, 280}}};
  for (const auto& [attributes, red, blue] : cases) {
    const auto node = Build(fmt::format("<SpriteRenderer sprite='Flag' {}/>", attributes));
    EXPECT_EQ(ColorAt(red.x, red.y), kRed) << attributes;
    EXPECT_EQ(ColorAt(blue.x, blue.y), kBlue) << attributes;
    EXPECT_EQ(ColorAt(-red.x, -red.y), kBackground) << attributes;
    // Left standing, the first flag would cover (50, 50), which the case scaled by -1 expects to
    // be background.
    DestroyImmediate(node);
  }
}

TEST_F(SpriteTest, GradientsAndCopiesFollowTheirShapes) {
  // The literal needs its own delimiter, as the fill's url ends in the very characters that close
  // a plain raw string.
  AddArt("Sky.svg", R"svg(<svg width="200" height="100"><defs>
    <linearGradient id="sky" x2="0" y2="1"><stop offset=".4" stop-color="#00f"/><stop offset=".6" stop-color="#0f0"/>
    </linearGradient><rect id="pane" width="100" height="100" fill="url(#sky)"/></defs>
    <use href="#pane" x="100"/></svg>)svg");
  Build("<SpriteRenderer sprite='Sky' scale='2'/>");
  // At scale 2 the picture is 200 pixels high around the middle, so y = 30 lies 70 / 200 = 0.35 of
  // the way down, before the stop at 0.4; y = -30 lies at 0.65, past the one at 0.6.
  EXPECT_EQ(ColorAt(100, 30), kBlue);
  EXPECT_EQ(ColorAt(100, -30), kGreen);
  EXPECT_EQ(ColorAt(-100, 30), kBackground);
}

TEST_F(SpriteTest, ACopiedGroupTakesTheStyleAroundIt) {
  // The rectangle has no fill of its own, so without inheritance it would come out in SVG's
  // default black.
  AddArt("Row.svg", R"(<svg width="100" height="100"><g fill="#00f">
    <defs><g id="pane"><rect width="100" height="100"/></g></defs><use href="#pane"/></g></svg>)");
  Build("<SpriteRenderer sprite='Row'/>");
  EXPECT_EQ(ColorAt(0, 0), kBlue);
}

TEST_F(SpriteTest, NineSlicingKeepsTheBorders) {
  AddArt("Frame.svg", R"(<svg width="30" height="30" data-slice="10">
    <rect width="30" height="30" fill="#ff0000"/><rect x="10" y="10" width="10" height="10" fill="#00ff00"/></svg>)");
  Build(R"(<Canvas><Image sprite="Frame" size="400 200"/></Canvas>)");
  // The borders stay 10 pixels wide, so the green middle reaches x = 190 and y = 90. Plain
  // stretching would end it at 400 / 6, about 67.
  EXPECT_EQ(ColorAt(189, 89), kGreen);
  EXPECT_EQ(ColorAt(190, 0), kRed);
  EXPECT_EQ(ColorAt(0, 91), kRed);
  EXPECT_EQ(ColorAt(200, 0), kBackground);
}

TEST_F(SpriteTest, FillsShowTheirShare) {
  // A quarter of 200 pixels is 50, so the edge of a straight fill lies 50 from the middle, between
  // the samples at 55 and 45. The radial quarter has an edge along the axis to the right.
  const std::tuple<const char*, Vector2, Vector2> cases[] = {{"fill='Horizontal'", {-55, 0}, {-45, 0}},
                                                             {"fill='Horizontal' fillReverse='true'", {55, 0}, {45, 0}},
                                                             {"fill='Vertical'", {0, -55}, {0, -45}},
                                                             {"fill='Radial'", {50, 5}, {50, -5}}};
  for (const auto& [attributes, filled, empty] : cases) {
    const auto root =
        Build(fmt::format("<Canvas><Image size='200' color='#ff0000' fillAmount='0.25' {}/></Canvas>", attributes));
    EXPECT_EQ(ColorAt(filled.x, filled.y), kRed) << attributes;
    EXPECT_EQ(ColorAt(empty.x, empty.y), kBackground) << attributes;
    DestroyImmediate(root);
  }
}

class TwoTriangles : public Graphic {
  COMPONENT(TwoTriangles, Graphic)
  bool BuildMesh(Mesh& mesh) const override {
    for (const Vector2& corner : {Vector2(-50, -50), {50, -50}, {50, 50}, {-50, 50}}) mesh.AddVertex(corner, color);
    mesh.AddTriangle(0, 1, 2);
    // Shares the diagonal from corner 0 to corner 2 with the first triangle but winds the other
    // way round, so both windings have to be drawn.
    mesh.AddTriangle(0, 3, 2);
    return true;
  }
};
REGISTER(TwoTriangles)

TEST_F(SpriteTest, TranslucentTrianglesJoinWithoutASeam) {
  Build(R"(<Canvas><TwoTriangles color="#00000080"/></Canvas>)");
  // Without this check a mesh that drew nothing would pass the comparison below, background
  // against background. The samples there cross the diagonal, where a pixel covered twice would be
  // darker and a gap lighter.
  EXPECT_NE(ColorAt(30, 0), kBackground);
  for (const float x : {-2, -1, 0, 1}) EXPECT_EQ(ColorAt(x, 0), ColorAt(30, 0));
}

TEST_F(SpriteTest, AScreenshotCanBeReadBack) {
  Build(R"(<Canvas><Image anchor="fill" color="#0000ff"/></Canvas>)");
  // Asserted because the next line dereferences the file's contents.
  ASSERT_TRUE(Renderer::SaveScreenshot(Host::DataDir() / "shots/blue.png", 0.5f));
  const Bitmap picture = Bitmap::Decode(*ReadWholeFile(Host::DataDir() / "shots/blue.png"));
  EXPECT_EQ(picture.Width(), 320);
  EXPECT_EQ(picture.At(319, 568), kBlue);

  const ExpectedError error("Cannot write");
  // The path is the folder holding blue.png, which cannot be written as a file.
  EXPECT_FALSE(Renderer::SaveScreenshot(Host::DataDir() / "shots"));
}

}  // namespace
