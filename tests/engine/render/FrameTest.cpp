#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <set>
#include <thread>

#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/ScreenFilter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SvgPicture.h"
#include "engine/render/raster/Compositor.h"
#include "engine/render/raster/FillCut.h"
#include "engine/render/raster/PixelMath.h"
#include "engine/render/raster/PixelWorkers.h"
#include "engine/render/raster/RasterCache.h"
#include "engine/render/text/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Moving frames are blended on several threads, whatever the machine.
class FrameTest : public RenderFixture {
 protected:
  void SetUp() override { PixelWorkers::SetThreads(4); }
  void TearDown() override { PixelWorkers::SetThreads(m_Threads); }

 private:
  int m_Threads = PixelWorkers::Threads();
};

// A picture of pixels of every channel from a seed, row by row: `pixel(x, y, noise)` makes each from its noise.
template <class MakePixel>
Bitmap Noisy(int width, int height, uint32_t seed, MakePixel pixel) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525 + 1013904223;
      bitmap.Row(y)[x] = pixel(x, y, seed);
    }
  }
  return bitmap;
}

// Whether two pictures of one size are the same, pixel for pixel.
bool Same(const Bitmap& a, const Bitmap& b) {
  return std::equal(a.Row(0), a.Row(0) + a.Bytes() / sizeof(Pixel), b.Row(0));
}

// The scene as a still picture of 270 x 480 pixels.
Bitmap StillPicture() {
  Bitmap picture(270, 480);
  Renderer::Draw(picture, Renderer::Purpose::Still);
  return picture;
}

// A triangle drawn as a mesh, which a frame's first pass only sums up.
class FrameTestTriangle : public Graphic {
  COMPONENT(FrameTestTriangle, Graphic)
  bool BuildMesh(Mesh& mesh) const override {
    for (const Vector2& corner : {Vector2(-40, -30), {40, -30}, {0, 40}}) mesh.AddVertex(corner, color);
    mesh.AddTriangle(0, 1, 2);
    return true;
  }
};
REGISTER(FrameTestTriangle)

TEST_F(FrameTest, AMovingFrameThatWouldComeOutTheSameIsLeftAlone) {
  AddArt("Box.svg", R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#FF0000"/></svg>)");
  const auto node = Build("<SpriteRenderer sprite='Box'/>");
  const auto art = node->GetComponent<SpriteRenderer>();
  Bitmap picture(64, 114), other(64, 114);
  EXPECT_TRUE(Renderer::Draw(picture, Renderer::Purpose::Moving));
  EXPECT_FALSE(Renderer::Draw(picture, Renderer::Purpose::Moving));
  const Pixel middle = picture.At(32, 57);

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"moved", [&] { node->SetLocalPosition(Vector2(0.5f, 0)); }},
      {"recoloured",
       [&] {
         art->color = Color{0, 0, 1, 1};
       }},
      {"hidden", [&] { art->SetEnabled(false); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(Renderer::Draw(picture, Renderer::Purpose::Moving)) << what;
    EXPECT_FALSE(Renderer::Draw(picture, Renderer::Purpose::Moving)) << what;
  }
  EXPECT_NE(picture.At(32, 57), middle);
  EXPECT_TRUE(Renderer::Draw(other, Renderer::Purpose::Moving));
  EXPECT_TRUE(Renderer::Draw(other, Renderer::Purpose::Still));
  EXPECT_TRUE(Renderer::Draw(other, Renderer::Purpose::Moving));
}

// What a sprite covers is what its blends can touch: one that moves or turns draws again around its ink, not over
// the clear margins of its art, and still comes out as the whole picture would.
TEST_F(FrameTest, AMovingSpriteDrawsAgainAroundItsInkAlone) {
  AddArt("Dot.svg", R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="6" fill="#FF0000"/></svg>)");
  const auto node = Build("<SpriteRenderer sprite='Dot' scale='4'/>");
  Bitmap moving(270, 480), whole(270, 480);
  std::vector<PixelRect> changed, drawn;
  const auto area = [](const std::vector<PixelRect>& rects) {
    int sum = 0;
    for (const PixelRect& rect : rects) sum += (rect.right - rect.left) * (rect.bottom - rect.top);
    return sum;
  };
  Renderer::Draw(moving, Renderer::Purpose::Moving);
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"moved", [&] { node->SetLocalPosition(Vector2(0.07f, 0.03f)); }},
      {"turned", [&] { node->SetLocalRotation(20); }},
      {"turned on", [&] { node->SetLocalRotation(23.5f); }},
  };
  for (const auto& [what, step] : steps) {
    step();
    Renderer::Draw(moving, Renderer::Purpose::Moving, &changed, &drawn);
    Renderer::Draw(whole, Renderer::Purpose::Still);
    EXPECT_TRUE(std::equal(moving.Row(0), moving.Row(0) + moving.Bytes() / sizeof(Pixel), whole.Row(0))) << what;
    EXPECT_FALSE(changed.empty()) << what;
    // The art's square is some 170 pixels on a side, its dot some 25 across: a few tiles of 16 around it.
    EXPECT_LE(area(drawn), 48 * 64) << what;
  }
}

// A moving picture is drawn again only where something changed; it must come out as the whole picture would.
TEST_F(FrameTest, AFrameDrawnOnlyWhereItChangedEqualsTheWholePicture) {
  AddArt("Box.svg", R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="48" fill="#FF0000" stroke="#000"
    stroke-width="4"/></svg>)");
  AddArt("Wall.svg", R"(<svg viewBox="0 0 100 60"><rect x="2" y="2" width="96" height="56" rx="12" fill="#00C000"
    stroke="#000" stroke-width="4"/></svg>)");
  // The walls are opaque, and the walker passes behind them: what they hide is left out.
  const auto scene = Build(R"(<Node>
    <SpriteRenderer name='Back' sprite='Box' scale='4' pos='0.3 0.2'/>
    <SpriteRenderer name='Walker' sprite='Box' pos='-1.2 0.4'/>
    <SpriteRenderer name='Wall' sprite='Wall' scale='1.5' pos='1.3 -0.7'/>
    <SpriteRenderer name='Leaning' sprite='Wall' scale='2' pos='-0.9 0.3' rotation='0.01'/>
    <SpriteRenderer name='Twin' sprite='Wall' scale='2' pos='-0.9 0.3' rotation='0.01' color='#ffffff80'/>
    <SpriteRenderer name='Turner' sprite='Box' pos='1.1 -0.6' rotation='7'/>
    <SpriteRenderer name='Shade' sprite='Box' pos='0.7 1.9' color='#0000ff80'/>
    <SpriteRenderer name='Ring' sprite='Box' pos='-0.8 -1.5' rotation='3' fill='Radial' fillAmount='0.3'/>
    <SpriteRenderer name='OtherRing' sprite='Box' pos='0.2 -1.6' rotation='3' fill='Radial' fillAmount='0.6'/>
    <Canvas><Text name='Count' fontSize='30' text='12345'/><FrameTestTriangle color='#3050ff80'/></Canvas>
  </Node>)");
  const auto walker = scene->Find("Walker"), turner = scene->Find("Turner"), wall = scene->Find("Wall");
  const auto shade = scene->Find("Shade")->GetComponent<SpriteRenderer>();
  const auto count = scene->GetComponentInChildren<Text>();
  const auto ring = scene->Find("Ring")->GetComponent<SpriteRenderer>();
  const auto otherRing = scene->Find("OtherRing")->GetComponent<SpriteRenderer>();
  Ref<Node> arrived;
  // `shown` is what a window would show, given only the changed areas of each frame.
  Bitmap moving(270, 480), whole(270, 480), shown(270, 480);
  std::vector<PixelRect> changed;
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"nothing", [] {}},
      {"a walk between pixels", [&] { walker->SetLocalPosition(Vector2(-1.1237f, 0.4311f)); }},
      {"a turn", [&] { turner->SetLocalRotation(9.5f); }},
      {"behind another", [&] { walker->SetLocalPosition(Vector3(0.9f, -0.5f, 1)); }},
      {"in front again", [&] { walker->SetLocalPosition(Vector3(0.95f, -0.55f, -1)); }},
      // Over the turned box, which is then blended from the samples that the frames before kept of it.
      {"walking on", [&] { walker->SetLocalPosition(Vector3(0.98f, -0.53f, -1)); }},
      {"and on", [&] { walker->SetLocalPosition(Vector3(1.02f, -0.5f, -1)); }},
      {"only behind", [&] { walker->SetLocalPosition(Vector3(1.02f, -0.5f, 1)); }},
      {"faded",
       [&] {
         shade->color = Color{0, 1, 0, 0.3f};
       }},
      // A change of a count or two in a few channels, which only the pixels themselves tell.
      {"barely fainter",
       [&] {
         shade->color = Color{0, 1, 0, 0.29f};
       }},
      {"a new text", [&] { count->text = "12346"; }},
      // Two rings of the same art: the cut that one of them had in the last frame is cut again to its new share, or
      // to the other's, where this frame does not blend it.
      {"a ring fills a little", [&] { ring->fillAmount = 0.31f; }},
      {"both move on",
       [&] {
         ring->fillAmount = 0.33f;
         otherRing->fillAmount = 0.31f;
       }},
      {"one goes back", [&] { otherRing->fillAmount = 0.05f; }},
      {"and one fills up", [&] { ring->fillAmount = 1; }},
      {"a wall moved", [&] { wall->SetLocalPosition(Vector2(1.27f, -0.66f)); }},
      {"gone", [&] { shade->SetEnabled(false); }},
      {"back", [&] { shade->SetEnabled(true); }},
      // Far more drawables than the last frame had, all of them new.
      {"a crowd",
       [&] {
         std::string crowd = "<Node>";
         for (int i = 0; i < 40; ++i) {
           crowd += "<SpriteRenderer sprite='Box' scale='0.1' pos='" + std::to_string(-1.2 + 0.01 * i) + " 1.6'/>";
         }
         arrived = Build(crowd + "</Node>");
       }},
      // Many on one spot, which costs the bands through it far more than the others: they are cut finer.
      {"a crowd on one spot",
       [&] {
         std::string pile = "<Node>";
         for (int i = 0; i < 60; ++i) {
           pile += "<SpriteRenderer sprite='Box' scale='0.37' pos='" + std::to_string(0.4 + 0.003 * i) + " 1.1'/>";
         }
         arrived = Build(pile + "</Node>");
       }},
  };
  for (const auto& [what, step] : steps) {
    step();
    // New words, and art at a size not rasterised yet, show what stands in for them for one frame, while they are
    // rasterised for the next.
    const bool standsIn = std::set<std::string_view>{"a new text", "a crowd", "a crowd on one spot"}.contains(what);
    for (int frame = standsIn ? 2 : 1; frame > 0; --frame) {
      Renderer::Draw(moving, Renderer::Purpose::Moving, &changed);
      for (const PixelRect& rect : changed) {
        for (int y = rect.top; y < rect.bottom; ++y) {
          std::copy(moving.Row(y) + rect.left, moving.Row(y) + rect.right, shown.Row(y) + rect.left);
        }
      }
    }
    Renderer::Draw(whole, Renderer::Purpose::Still);
    EXPECT_TRUE(std::equal(moving.Row(0), moving.Row(0) + moving.Bytes() / sizeof(Pixel), whole.Row(0))) << what;
    EXPECT_TRUE(std::equal(shown.Row(0), shown.Row(0) + shown.Bytes() / sizeof(Pixel), whole.Row(0))) << what;
    int area = 0;
    for (const PixelRect& rect : changed) area += (rect.right - rect.left) * (rect.bottom - rect.top);
    if (std::string_view(what) != "nothing") EXPECT_LT(area, moving.Width() * moving.Height() / 2) << what;
  }
}

// A moving frame rasterises the art, labels and texts it has not drawn before all together, on several threads, and
// draws it as one frame that rasterised each piece as it came to it on this thread: sliced, cut, greyed, labelled,
// resized, rotated and outlined alike, with emoji and Chinese in the texts and labels.
TEST_F(FrameTest, ArtRasterisedTogetherComesOutAsArtRasterisedOneByOne) {
  const std::string panel = R"(<svg width="40" height="40" data-slice="12"><rect x="1" y="1" width="38" height="38"
    rx="10" fill="#ffcc66" stroke="#000" stroke-width="2"/><circle cx="20" cy="20" r="5" fill="#0000ff"/></svg>)";
  const std::string badge = R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="46" fill="#00C000" stroke="#000"
    stroke-width="4"/><text x="50" y="55" font-size="40" fill="#ffffff">7</text></svg>)";
  const auto scene = [](const std::string& set) {
    return fmt::format(R"(<Canvas>
      <Image sprite='Panel{0}' size='300 180' pos='0 120'/>
      <Image sprite='Panel{0}' size='24 30' pos='-100 -40'/>
      <Image sprite='Badge{0}' size='90' pos='80 -60'/>
      <Image sprite='Badge{0}' size='90' pos='-60 -160' grey='true'/>
      <Image sprite='Badge{0}' size='70' pos='60 -190' fill='Radial' fillAmount='0.6'/>
      <Image sprite='Badge{0}' size='45' pos='-30 20' rotation='12'/>
      <Image sprite='Badge{0}' size='90' pos='80 -60'/>
      <Text text='Sunny 🎉 晴' fontSize='28' size='240 40' pos='0 -110' outline='2' outlineColor='#003366'/>
      <Text text='Sunny 🎉 晴' fontSize='28' size='240 40' pos='0 200' outline='2' outlineColor='#003366'/>
      <Text text='Trails' fontSize='22' size='120 30' pos='-70 -220' grey='true' rotation='8'/>
      <Text text='🎉🌴 旅行 🎉' fontSize='18' size='200 30' pos='0 -250' outline='1.5' outlineColor='#ffffff'/>
      <Text text='🌴<color=#ff0000>阳光</color> <b>Go</b>' fontSize='34' size='260 50' pos='0 -10' heavy='true'/>
      <Text text='晴 🎉 Sunny' fontSize='20' size='160 30' pos='40 60' grey='true' outline='2' outlineColor='#990000'/>
      <Text text='🌴 Lv. 9' fontSize='26' size='160 40' pos='-40 160' rotation='-20' outline='1'/>
      <Image sprite='Palm{0}' size='64' pos='-100 -120'/>
      <Image sprite='Palm{0}' size='40' pos='100 130' grey='true'/>
    </Canvas>)",
                       set);
  };
  // A label with an emoji and Chinese, outlined.
  const std::string palm = R"(<svg viewBox="0 0 100 100"><rect x="5" y="5" width="90" height="90" rx="20"
    fill="#ffeecc"/><text x="50" y="40" font-size="36">🌴</text><text x="50" y="80" font-size="22" fill="#ffffff"
    stroke="#000000" stroke-width="3">晴天 9</text></svg>)";
  for (const std::string set : {"Together", "OneByOne"}) {
    AddArt("Panel" + set + ".svg", panel);
    AddArt("Badge" + set + ".svg", badge);
    AddArt("Palm" + set + ".svg", palm);
  }
  Bitmap together(270, 480), oneByOne(270, 480);
  const auto first = Build(scene("Together"));
  Renderer::Draw(together, Renderer::Purpose::Moving);
  DestroyImmediate(first);
  // The texts are the same in both: the caches must not keep those of the first, nor its emoji.
  Bitmap empty(270, 480);
  Renderer::Draw(empty, Renderer::Purpose::Still);
  RasterCache::Shared().ForgetUnused();
  EXPECT_GT(Font::ForgetEmoji(), 0u);
  const auto second = Build(scene("OneByOne"));
  Renderer::Draw(oneByOne, Renderer::Purpose::Still);
  EXPECT_NE(together.At(135, 180), kBackground);
  EXPECT_TRUE(std::equal(together.Row(0), together.Row(0) + together.Bytes() / sizeof(Pixel), oneByOne.Row(0)));
}

// The looks of art that an earlier frame rasterised, sliced, greyed or cut to fill, are made from that art straight
// away: the frame comes out as one that rasterised the art and its looks together.
TEST_F(FrameTest, LooksOfArtRasterisedEarlierComeOutAsThoseMadeWithTheirArt) {
  const std::string panel = R"(<svg width="40" height="40" data-slice="12"><rect x="1" y="1" width="38" height="38"
    rx="10" fill="#ffcc66" stroke="#000" stroke-width="2"/><circle cx="20" cy="20" r="5" fill="#0000ff"/></svg>)";
  const std::string badge = R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="46" fill="#00C000" stroke="#000"
    stroke-width="4"/></svg>)";
  const auto art = [](const std::string& set) {
    return fmt::format(R"(<Canvas><Image sprite='Panel{0}' size='300 180' pos='0 120'/>
      <Image sprite='Badge{0}' size='90' pos='80 -60'/></Canvas>)",
                       set);
  };
  const auto looks = [](const std::string& set) {
    return fmt::format(R"(<Canvas><Image sprite='Panel{0}' size='120 60' pos='-60 -200' grey='true'/>
      <Image sprite='Badge{0}' size='90' pos='-60 -60' grey='true'/>
      <Image sprite='Badge{0}' size='90' pos='80 -180' fill='Radial' fillAmount='0.6'/></Canvas>)",
                       set);
  };
  for (const std::string set : {"Earlier", "Together"}) {
    AddArt("Panel" + set + ".svg", panel);
    AddArt("Badge" + set + ".svg", badge);
  }
  Bitmap earlier(270, 480), together(270, 480);
  const auto earlierArt = Build(art("Earlier"));
  Renderer::Draw(earlier, Renderer::Purpose::Moving);
  const auto earlierLooks = Build(looks("Earlier"));
  Renderer::Draw(earlier, Renderer::Purpose::Moving);
  DestroyImmediate(earlierArt);
  DestroyImmediate(earlierLooks);
  const auto togetherArt = Build(art("Together")), togetherLooks = Build(looks("Together"));
  Renderer::Draw(together, Renderer::Purpose::Still);
  EXPECT_NE(together.At(110, 325), kBackground);
  EXPECT_TRUE(std::equal(earlier.Row(0), earlier.Row(0) + earlier.Bytes() / sizeof(Pixel), together.Row(0)));
}

// A popup that grows in, overshoots and settles is rasterised when it opens, and again only once it has stood still
// for a frame: its art and texts are drawn from the rasters it has meanwhile. Then it is as sharp as a still picture.
TEST_F(FrameTest, ArtThatGrowsInIsRasterisedAgainOnlyOnceItStandsStill) {
  AddArt("GrowingPanel.svg", R"(<svg width="60" height="40" data-slice="14"><rect x="1" y="1" width="58" height="38"
    rx="12" fill="#66ccff" stroke="#000" stroke-width="2"/></svg>)");
  AddArt("GrowingBadge.svg", R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="46" fill="#00C000"/></svg>)");
  const auto popup = Build(R"(<Canvas><Node name='Popup'>
      <Image sprite='GrowingPanel' size='400 300'/>
      <Image sprite='GrowingBadge' size='120' pos='0 40'/>
      <Text text='Sunny Trails' fontSize='30' size='300 50' pos='0 -90'/>
    </Node></Canvas>)");
  const Ref<Node> grows = popup->FindDescendant("Popup");
  const auto rasters = [] {
    int count = 0;
    for (const std::string name : {"GrowingPanel", "GrowingBadge"}) {
      RasterCache::Shared().ForEachOf(Sprite::Find(name).GetPicture().id, [&](const auto&, const Bitmap&) { ++count; });
    }
    return count;
  };
  Bitmap frame(270, 480);
  grows->SetLocalScale(0.8f);
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  const int opened = rasters();
  // Eased out with an overshoot; it turns at 1.02 and stands nearly still there for a frame.
  for (const float scale : {0.8f, 0.9f, 0.97f, 1.01f, 1.02f, 1.0201f, 1.012f, 1.004f, 1.0f}) {
    grows->SetLocalScale(scale);
    Renderer::Draw(frame, Renderer::Purpose::Moving);
    EXPECT_EQ(rasters(), opened) << "at " << scale;
  }
  Renderer::Draw(frame, Renderer::Purpose::Moving);  // The frame it stands still.
  EXPECT_EQ(rasters(), opened);
  // The next shows what it grew from while its own size is rasterised beside the update, for the frame after.
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_GT(rasters(), opened);
  Bitmap still(270, 480);
  Renderer::Draw(still, Renderer::Purpose::Still);
  EXPECT_TRUE(std::equal(frame.Row(0), frame.Row(0) + frame.Bytes() / sizeof(Pixel), still.Row(0)));
}

// A frame that rasterises what it lacks sums up again only what asked for it; it must come out as the same frame
// drawn again once everything is there. A drawable whose size is animated asks too: what it is drawn from depends on
// the rasters of other sizes, and the frame may have just made a nearer one.
TEST_F(FrameTest, AFrameThatRasterisesComesOutAsTheSameFrameDrawnAgain) {
  AddArt("AskedBadge.svg", R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="46" fill="#00C000" stroke="#000"
    stroke-width="4"/></svg>)");
  AddArt("AskedPanel.svg", R"(<svg width="40" height="40" data-slice="12"><rect x="1" y="1" width="38" height="38"
    rx="10" fill="#ffcc66" stroke="#000" stroke-width="2"/></svg>)");
  const auto scene = Build(R"(<Canvas>
      <Image name='Shrinking' sprite='AskedBadge' size='150' pos='-40 150'/>
      <Image sprite='AskedPanel' size='200 80' pos='0 -150'/>
      <Text name='Count' text='100' fontSize='30' size='200 40' pos='0 40'/>
      <Node name='Growing' pos='0 -60'><Text text='Sunny' fontSize='26' size='200 40'/></Node>
      <Image sprite='AskedBadge' size='40' pos='90 90'/>
    </Canvas>)");
  const auto count = scene->FindDescendant("Count")->GetComponent<Text>();
  const Ref<Node> shrinking = scene->FindDescendant("Shrinking"), growing = scene->FindDescendant("Growing");
  std::vector<Ref<Node>> arrived;
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"first", [] {}},
      {"steady", [] {}},
      {"a number counts up", [&] { count->text = "101"; }},
      {"and on", [&] { count->text = "102"; }},
      // Its rasters so far are all larger than it is drawn now; the newcomer brings one of about its size.
      {"shrinking as the same art comes at its size",
       [&] {
         shrinking->SetLocalScale(0.6f);
         arrived.push_back(Build("<Canvas><Image sprite='AskedBadge' size='90' pos='100 -220' grey='true'/></Canvas>"));
       }},
      {"still shrinking", [&] { shrinking->SetLocalScale(0.45f); }},
      {"standing still", [] {}},
      {"a text that grows", [&] { growing->SetLocalScale(1.3f); }},
      {"with a new word", [&] { growing->GetComponentInChildren<Text>()->text = "Trails"; }},
      {"new looks",
       [&] {
         arrived.push_back(Build(R"(<Canvas><Image sprite='AskedPanel' size='120 60' pos='-60 220' grey='true'/>
             <Image sprite='AskedBadge' size='70' pos='60 220' fill='Radial' fillAmount='0.4' grey='true'/></Canvas>)"));
       }},
      {"art at a new size",
       [&] {
         arrived.push_back(Build(R"(<Canvas><Image sprite='AskedBadge' size='60' pos='-60 -220' fill='Radial'
             fillAmount='0.4'/></Canvas>)"));
       }},
      {"counting on", [&] { count->text = "103"; }},
  };
  // New words, and art at a size not rasterised yet, rasterise nothing in the frame: it shows what it showed before,
  // or what else was made of the art, and the next frame what it wants. Art that stood still once it had shrunk does.
  const std::set<std::string_view> standsIn{"a number counts up", "and on",     "standing still", "with a new word",
                                            "art at a new size",  "counting on"};
  const std::set<std::string_view> showsAsBefore{"a number counts up", "and on", "with a new word", "counting on"};
  Bitmap frame(270, 480), again(270, 480), before(270, 480);
  for (const auto& [what, step] : steps) {
    step();
    Renderer::Draw(frame, Renderer::Purpose::Moving);
    if (showsAsBefore.contains(what)) EXPECT_TRUE(Same(frame, before)) << what;
    if (standsIn.contains(what)) Renderer::Draw(frame, Renderer::Purpose::Moving);
    Renderer::Draw(again, Renderer::Purpose::Moving);
    EXPECT_TRUE(Same(frame, again)) << what;
    if (std::string_view(what) != "steady") EXPECT_FALSE(Same(frame, before)) << what;
    before = frame;
  }
}

// A moving frame does not wait for new words to be rasterised: the text shows what it showed in the last frame, and
// the next frame the new words, rasterised meanwhile beside the game's update, so a number that counts up every frame
// is one frame behind. A still picture never lags, and a text that comes back, or a copy, never shows other words.
TEST_F(FrameTest, NewWordsShowWhatTheTextShowedForOneFrame) {
  const auto scene = Build("<Canvas><Text name='Count' text='100' fontSize='30' size='200 40'/></Canvas>");
  const auto count = scene->GetComponentInChildren<Text>();
  Bitmap frame(270, 480);
  const auto moving = [&](const std::string& text) {
    count->text = text;
    Renderer::Draw(frame, Renderer::Purpose::Moving);
    return frame;
  };
  const auto still = [&](const std::string& text) {
    count->text = text;
    Bitmap picture(270, 480);
    Renderer::Draw(picture, Renderer::Purpose::Still);
    return picture;
  };
  const std::vector<Bitmap> counted{moving("100"), moving("101"), moving("102"), moving("103"), moving("103")};
  const char* const shows[] = {"100", "100", "101", "102", "103"};
  for (size_t i = 0; i < counted.size(); ++i) EXPECT_TRUE(Same(counted[i], still(shows[i]))) << "frame " << i;
  EXPECT_FALSE(Same(still("104"), counted.back()));
  moving("105");
  EXPECT_TRUE(Same(moving("105"), still("105")));

  // Back after a frame away, and a copy, show nothing of the words they had: nothing for a frame, as any text new to
  // the frame, then their own.
  count->SetEnabled(false);
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  const Bitmap empty = frame;
  count->text = "106";
  count->SetEnabled(true);
  EXPECT_TRUE(Same(moving("106"), empty));
  EXPECT_TRUE(Same(moving("106"), still("106")));
  count->SetEnabled(false);
  const Ref<Node> copy = Instantiate(count->node(), count->node()->Parent());
  copy->GetComponent<Text>()->SetEnabled(true);
  copy->GetComponent<Text>()->text = "107";
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_TRUE(Same(frame, empty));
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  count->SetEnabled(true);
  copy->SetActive(false);
  EXPECT_TRUE(Same(still("107"), frame));
}

// A moving frame does not wait for art to be rasterised at a size it has not had: a raster of it made for another size
// stands in for one frame, while the one it wants is rasterised beside the game's update for the next. Art that has
// no raster at all, and a still picture, are rasterised at once.
TEST_F(FrameTest, ArtAtANewSizeStandsInWithAnotherSizeForOneFrame) {
  AddArt("Resized.svg", R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="46" fill="#3060c0" stroke="#000"
    stroke-width="6"/></svg>)");
  AddArt("Fresh.svg", R"(<svg viewBox="0 0 100 100"><rect x="4" y="4" width="92" height="92" fill="#c06030"/></svg>)");
  const auto scene = Build("<Canvas><Image name='Art' sprite='Resized' size='80'/></Canvas>");
  const Ref<Node> art = scene->FindDescendant("Art");
  const auto rasters = [](const std::string& name) {
    int count = 0;
    RasterCache::Shared().ForEachOf(Sprite::Find(name).GetPicture().id, [&](const auto&, const Bitmap&) { ++count; });
    return count;
  };
  Bitmap frame(270, 480);
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_TRUE(Same(frame, StillPicture()));
  EXPECT_EQ(rasters("Resized"), 1);

  art->SetSizeDelta(Vector2(120, 120));
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_EQ(rasters("Resized"), 1);
  const Bitmap standingIn = frame;
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_EQ(rasters("Resized"), 2);
  EXPECT_FALSE(Same(standingIn, frame));
  EXPECT_TRUE(Same(frame, StillPicture()));

  // Art that has no raster at all is not drawn in the frame it comes in, and is there in the next.
  art->GetComponent<Image>()->sprite = Sprite::Find("Fresh");
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_FALSE(Same(frame, StillPicture()));
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_TRUE(Same(frame, StillPicture()));
}

// A moving frame that lacks only a few new texts or pieces of art, as when a bubble pops up, draws without them, and
// they show from the next frame, rasterised meanwhile beside the game's update. The first frame of a picture, and one
// that lacks many, draw them at once; a drawable is late only one frame in a row.
TEST_F(FrameTest, AFewNewTextsAndArtShowFromTheNextFrame) {
  AddArt("Bubble.svg", R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="46" fill="#ffffff" stroke="#000"
    stroke-width="6"/></svg>)");
  Build("<Canvas><Text text='Sunny Trails' fontSize='30' size='240 40' pos='0 180'/></Canvas>");
  Bitmap frame(270, 480);
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_TRUE(Same(frame, StillPicture()));

  Bitmap before = frame;
  const Ref<Node> bubble = Build(R"(<Canvas><Node pos='0 40'><Image sprite='Bubble' size='120'/>
      <Text name='Count' text='1' fontSize='30' size='100 40'/></Node></Canvas>)");
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_TRUE(Same(frame, before));
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_TRUE(Same(frame, StillPicture()));

  // Counting up from the frame it comes in: its second frame, which has never shown a number, shows its own.
  DestroyImmediate(bubble);
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  before = frame;
  const auto count = Build("<Canvas><Text text='10' fontSize='30' size='100 40' pos='0 -60'/></Canvas>")
                         ->GetComponentInChildren<Text>();
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_TRUE(Same(frame, before));
  count->text = "11";
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_TRUE(Same(frame, StillPicture()));

  // Many at once.
  std::string many = "<Canvas>";
  for (int i = 0; i < 6; ++i)
    many += fmt::format("<Text text='{}' fontSize='20' size='200 30' pos='0 {}'/>", 20 + i, -100 - 30 * i);
  Build(many + "</Canvas>");
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_TRUE(Same(frame, StillPicture()));
}

// A frame of many drawables sums them up in runs on several threads: it notes, blends and rasterises exactly what it
// does summing them up one by one on one thread, in the same order, whatever arrives, turns, grows or changes.
TEST_F(FrameTest, DrawablesSummedUpSideBySideComeOutAsSummedUpOneByOne) {
  AddArt("Crowded.svg", R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="46" fill="#c04020" stroke="#000"
    stroke-width="6"/></svg>)");
  AddArt("CrowdedPanel.svg", R"(<svg width="40" height="40" data-slice="12"><rect x="1" y="1" width="38" height="38"
    rx="10" fill="#ffcc66" stroke="#000" stroke-width="2"/></svg>)");
  // Overlapping and see-through, so that any blend out of its place shows; far more drawables than a run takes.
  std::string crowd = "<Node>";
  for (int i = 0; i < 240; ++i) {
    crowd += fmt::format(
        "<SpriteRenderer sprite='Crowded' scale='{}' pos='{} {}' rotation='{}' color='#ffffff{:02x}'/>",
        0.2 + 0.01 * (i % 7), -1.2 + 0.1 * (i % 25), -2 + 0.4 * (i / 25), i % 3 == 0 ? 3 * i : 0, 0x60 + i % 160);
  }
  crowd += R"(<Canvas>
      <Text name='Count' text='100' fontSize='30' size='200 40' pos='0 40' color='#203080c0'/>
      <Node name='Growing' pos='0 -60'><Image sprite='CrowdedPanel' size='200 80'/><Text text='Sunny' fontSize='26'
        size='200 40' outline='2'/></Node>
    </Canvas></Node>)";
  // Two alike, each drawn as often as the other, so that their drawables remember the same sizes: one is summed up
  // side by side where the other is summed up on one thread, and the other way round on the next step.
  struct Scene {
    Ref<Node> root, growing;
    Ref<Text> count;
    std::vector<Ref<Node>> arrived;
  };
  std::array<Scene, 2> scenes;
  for (Scene& scene : scenes) {
    scene.root = Build(crowd);
    scene.count = scene.root->FindDescendant("Count")->GetComponent<Text>();
    scene.growing = scene.root->FindDescendant("Growing");
  }
  const std::pair<const char*, std::function<void(Scene&)>> steps[] = {
      {"first", [](Scene&) {}},
      {"steady", [](Scene&) {}},
      {"a number counts up", [](Scene& scene) { scene.count->text = "101"; }},
      {"walking and turning",
       [](Scene& scene) {
         const auto& walkers = scene.root->ChildList();
         for (size_t i = 0; i + 1 < walkers.size(); i += 5) {
           walkers[i]->SetLocalPosition(Vector2(walkers[i]->LocalPosition()) + Vector2(0.013f, 0.007f));
           walkers[i]->SetLocalRotation(walkers[i]->LocalRotation() + 11);
         }
       }},
      {"growing", [](Scene& scene) { scene.growing->SetLocalScale(1.2f); }},
      {"growing on, with a new word",
       [](Scene& scene) {
         scene.growing->SetLocalScale(1.45f);
         scene.growing->GetComponentInChildren<Text>()->text = "Trails";
       }},
      {"new looks",
       [&](Scene& scene) {
         scene.arrived.push_back(Build(R"(<Canvas><Image sprite='CrowdedPanel' size='120 60' pos='-60 220' grey='true'/>
             <Image sprite='Crowded' size='70' pos='60 220' fill='Radial' fillAmount='0.4' grey='true'/></Canvas>)"));
         scene.count->text = "102";
       }},
      {"art at a new size",
       [&](Scene& scene) {
         scene.arrived.push_back(Build(R"(<Canvas><Image sprite='Crowded' size='70' pos='-60 -220' fill='Radial'
             fillAmount='0.4'/></Canvas>)"));
       }},
      {"at rest", [](Scene&) {}},
      // Walkers in the first runs and the panel in the last look for rasters of other sizes; only the panel finds a
      // nearer one made in the same frame.
      {"shrinking as the same art comes at its size",
       [&](Scene& scene) {
         const auto& walkers = scene.root->ChildList();
         for (size_t i = 0; i + 1 < walkers.size(); i += 5) walkers[i]->SetLocalScale(walkers[i]->LocalScale() * 1.25f);
         scene.growing->SetLocalScale(1.3f);
         scene.arrived.push_back(Build("<Canvas><Image sprite='CrowdedPanel' size='260 104' pos='0 -200'/></Canvas>"));
       }},
  };
  // Only the scene's own drawables, summed up on that many threads; each blend as the frame did it, in order.
  const auto draw = [&](Scene& scene, Bitmap& frame, int threads, std::vector<Compositor::BlendCopy>* blends) {
    for (Scene& each : scenes) {
      each.root->SetActive(&each == &scene);
      for (const Ref<Node>& node : each.arrived) node->SetActive(&each == &scene);
    }
    PixelWorkers::SetThreads(threads);
    Compositor::RecordBlends(&frame, blends);
    const bool drawn = Renderer::Draw(frame, Renderer::Purpose::Moving);
    Compositor::RecordBlends(nullptr, nullptr);
    return drawn;
  };
  Bitmap first(270, 480), again(270, 480), other(270, 480);
  for (size_t step = 0; step < std::size(steps); ++step) {
    const auto& [what, change] = steps[step];
    for (Scene& scene : scenes) change(scene);
    // Either way of summing up is in turn the first to meet what is not rasterised yet.
    const int threads = step % 2 == 0 ? 4 : 1, otherThreads = 5 - threads;
    // Art at a size not rasterised yet stands in with another size for a frame and is there for the next, as the
    // scene drawn second would find it: each is drawn once before, alike.
    if (std::string_view(what) == "art at a new size") {
      Bitmap ahead(270, 480);
      for (Scene& scene : scenes) draw(scene, ahead, threads, nullptr);
    }
    draw(scenes[0], first, threads, nullptr);
    // The other way notes the same, so the picture this target holds is left alone.
    EXPECT_FALSE(draw(scenes[1], first, otherThreads, nullptr)) << what;
    std::vector<Compositor::BlendCopy> blends, otherBlends;
    draw(scenes[0], again, threads, &blends);
    draw(scenes[1], other, otherThreads, &otherBlends);
    EXPECT_TRUE(Same(first, other)) << what;
    EXPECT_TRUE(Same(again, other)) << what;
    ASSERT_EQ(blends.size(), otherBlends.size()) << what;
    EXPECT_GT(blends.size(), 240u) << what;
    for (size_t i = 0; i < blends.size(); ++i) {
      const bool alike = blends[i].left == otherBlends[i].left && blends[i].top == otherBlends[i].top &&
                         blends[i].pixels.Width() == otherBlends[i].pixels.Width() &&
                         blends[i].pixels.Height() == otherBlends[i].pixels.Height() &&
                         Same(blends[i].pixels, otherBlends[i].pixels);
      EXPECT_TRUE(alike) << what << ", blend " << i;
      if (!alike) break;
    }
  }
}

// A crowd's turned limbs are blended from samples kept of them once they have held a pose for a few frames; the samples
// of each are found by its art and exact placing, whichever of the many others came and went meanwhile.
TEST_F(FrameTest, ACrowdOfTurnedLimbsIsBlendedFromItsOwnKeptSamples) {
  AddArt("Limb.svg", R"(<svg viewBox="0 0 40 100"><rect x="2" y="2" width="36" height="96" rx="14" fill="#cc6633"
    stroke="#000" stroke-width="4"/></svg>)");
  std::string crowd = "<Node>";
  for (int i = 0; i < 90; ++i) {
    crowd += fmt::format("<SpriteRenderer sprite='Limb' scale='0.3' pos='{} {}' rotation='{}'/>", -2.5 + 0.5 * (i % 10),
                         -4 + 0.9 * (i / 10), 3 + 4 * i);
  }
  const auto scene = Build(crowd + "</Node>");
  const auto limbs = scene->GetComponentsInChildren<SpriteRenderer>();
  // A haze drifts over them all, so that each frame draws them again.
  const auto haze = Build("<SpriteRenderer sprite='Limb' scale='8' color='#ffffff30'/>");
  Bitmap moving(270, 480), whole(270, 480);
  for (int frame = 0; frame < 16; ++frame) {
    haze->SetLocalPosition(Vector3(0.01f * frame, 0, -1));
    // Every third frame, a different half of them turns a little; the rest hold still.
    if (frame % 3 == 2) {
      for (size_t i = frame % 2; i < limbs.size(); i += 2) {
        const Ref<Node> limb = limbs[i]->node();
        limb->SetLocalRotation(limb->LocalRotation() + 1.5f);
      }
    }
    Renderer::Draw(moving, Renderer::Purpose::Moving);
    Renderer::Draw(whole, Renderer::Purpose::Still);
    EXPECT_TRUE(std::equal(moving.Row(0), moving.Row(0) + moving.Bytes() / sizeof(Pixel), whole.Row(0)))
        << "frame " << frame;
  }
}

TEST_F(FrameTest, MovesByWholePixelsCopyEachPixelToOne) {
  Bitmap source(3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) source.Row(y)[x] = 0xff000000 | (x + 1) << 16 | (y + 1) << 8;
  }
  const std::tuple<const char*, Vector2, Vector2> cases[] = {{"moved", {1, 1}, {2, 1}},
                                                             {"mirrored", {-1, 1}, {5, 1}},
                                                             {"upside down", {1, -1}, {2, 3}},
                                                             {"both", {-1, -1}, {5, 3}}};
  for (const auto& [what, scale, origin] : cases) {
    Bitmap target(8, 4);
    Compositor(target).Draw(source, Translation(origin) * Scaling(scale), kWhitePixel);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        const int tx = static_cast<int>(origin.x) + (scale.x > 0 ? x : -1 - x);
        const int ty = static_cast<int>(origin.y) + (scale.y > 0 ? y : -1 - y);
        EXPECT_EQ(target.At(tx, ty), source.At(x, y)) << what << " " << x << "," << y;
      }
    }
    int covered = 0;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 8; ++x) covered += target.At(x, y) != 0;
    }
    EXPECT_EQ(covered, 6) << what;
  }
}

// A row is filtered several pixels at a time; a pixel must come out the same when its column is drawn alone.
TEST_F(FrameTest, AFilteredDrawComesOutTheSameColumnByColumn) {
  // A clear margin and a clear patch, as art has, around pixels of every channel.
  const Bitmap source = Noisy(29, 17, 12345, [](int x, int y, uint32_t noise) {
    return x < 3 || y > 14 || (x > 10 && x < 15 && y > 4 && y < 9) ? 0 : noise;
  });
  const std::tuple<const char*, Affine> cases[] = {
      {"turned a little", Affine::From({30, 12}, 3, {1.3f, 1.3f})},
      {"turned far", Affine::From({34, 20}, 71, {1.1f, 0.9f})},
      {"turned and mirrored", Affine::From({36, 8}, -25, {-1.6f, 1.2f})},
      {"shrunk and turned", Affine::From({20, 14}, 140, {0.45f, 0.6f})},
      {"upright between pixels", Translation({7.3f, 5.6f}) * Scaling({1.7f, 1.4f})},
  };
  for (const auto& [what, toTarget] : cases) {
    Bitmap whole(64, 48);
    Compositor(whole).Draw(source, toTarget);
    Bitmap columns(64, 48);
    Compositor compositor(columns);
    for (int x = 0; x < columns.Width(); ++x) {
      compositor.SetClip({x, 0, x + 1, columns.Height()});
      compositor.Draw(source, toTarget);
    }
    int drawn = 0;
    for (int y = 0; y < whole.Height(); ++y) {
      for (int x = 0; x < whole.Width(); ++x) {
        drawn += whole.At(x, y) != 0;
        ASSERT_EQ(whole.At(x, y), columns.At(x, y)) << what << " " << x << "," << y;
      }
    }
    EXPECT_GT(drawn, 80) << what;
  }
}

// Where the processor can, rows are blended and filtered eight pixels at a time: they must come out as four at a time
// do, over rows of any length, clear and opaque runs, tints and the source's edges. (Elsewhere both ways are four.)
TEST(CompositorTest, EightPixelsAtATimeComeOutAsFourAtATime) {
  // Clear at the left and in a patch, opaque in a band, and see-through elsewhere.
  Bitmap source = Noisy(41, 23, 4242, [](int x, int y, uint32_t noise) {
    if (x < 3 || (x > 25 && x < 31 && y > 4 && y < 12)) return 0u;
    const uint32_t alpha = x > 8 && x < 21 ? 0xff : noise >> 24;
    const uint32_t channels = noise & 0x00ffffff;
    const auto fit = [&](int shift) { return std::min(channels >> shift & 0xff, alpha) << shift; };
    return alpha << 24 | fit(16) | fit(8) | fit(0);
  });
  source.FindInk();
  const Bitmap under = Noisy(64, 48, 99, [](int, int, uint32_t noise) { return noise | 0xff000000; });
  const std::tuple<const char*, Affine> draws[] = {
      {"turned a little", Affine::From({30, 12}, 3, {1.3f, 1.3f})},
      {"turned far", Affine::From({34, 20}, 71, {1.1f, 0.9f})},
      {"turned and mirrored", Affine::From({36, 8}, -25, {-1.6f, 1.2f})},
      {"shrunk and turned", Affine::From({20, 14}, 140, {0.45f, 0.6f})},
      {"turned over the edge", Affine::From({-9, -5}, 33, {1.9f, 1.7f})},
      {"shrunk and turned a little", Affine::From({4, 9}, 4, {0.67f, 0.66f})},
      {"shrunk, mirrored and turned back a little", Affine::From({30, 26}, -6, {-0.7f, 0.64f})},
      {"upright between pixels", Translation({7.3f, 5.6f}) * Scaling({1.7f, 1.4f})},
      {"upright and shrunk", Translation({-3.2f, 30.1f}) * Scaling({0.7f, 0.55f})},
  };
  const Pixel tints[] = {kWhitePixel, 0xc0a08060, 0xff40c0ff};
  const PixelRect clips[] = {{0, 0, 64, 48}, {5, 0, 18, 48}, {9, 3, 16, 40}, {2, 0, 63, 47}};
  const auto blend = [&](bool eight, const std::function<void(Compositor&)>& blends) {
    Compositor::AllowEightLanes(eight);
    Bitmap target = under;
    Compositor compositor(target);
    for (const PixelRect& clip : clips) {
      compositor.SetClip(clip);
      blends(compositor);
    }
    return target;
  };
  for (const Pixel tint : tints) {
    const auto copies = [&](Compositor& compositor) {
      for (int left = -6; left < 30; left += 7) compositor.Copy(source, left, left / 2, tint);
      compositor.Fill({3, 5, 60, 30}, tint & 0x7f7f7f7f);
    };
    EXPECT_TRUE(Same(blend(true, copies), blend(false, copies))) << "copies tinted " << std::hex << tint;
    for (const auto& [what, toTarget] : draws) {
      const auto drawn = [&](Compositor& compositor) { compositor.Draw(source, toTarget, tint); };
      EXPECT_TRUE(Same(blend(true, drawn), blend(false, drawn))) << what << " tinted " << std::hex << tint;
    }
  }
  Compositor::AllowEightLanes(true);
}

TEST(CompositorTest, ACopyComesOutAsEachPixelPutOverWhatLayUnder) {
  // See-through at the sides, and an opaque middle that the copy takes over as it stands.
  Bitmap source = Noisy(37, 21, 77, [](int x, int, uint32_t noise) {
    const uint32_t alpha = x > 6 && x < 27 ? 0xff : noise >> 24;
    const uint32_t channels = noise & 0x00ffffff;
    const auto fit = [&](int shift) { return std::min(channels >> shift & 0xff, alpha) << shift; };
    return alpha << 24 | fit(16) | fit(8) | fit(0);
  });
  source.FindInk();
  ASSERT_FALSE(source.Solid().IsEmpty());
  const Bitmap under = Noisy(48, 40, 5, [](int, int, uint32_t noise) { return noise; });
  const std::tuple<PixelRect, int, int> cases[] = {
      {{0, 0, 48, 40}, 3, 4},  {{0, 0, 48, 40}, -10, -6}, {{12, 5, 20, 30}, 2, 3},
      {{0, 8, 48, 15}, 20, 1}, {{30, 0, 48, 40}, 15, 19}, {{9, 9, 10, 10}, 1, 1},
  };
  for (const bool eight : {true, false}) {
    Compositor::AllowEightLanes(eight);
    for (const auto& [clip, left, top] : cases) {
      Bitmap target = under;
      Compositor compositor(target);
      compositor.SetClip(clip);
      compositor.Copy(source, left, top);
      Bitmap expected = under;
      for (int y = std::max(clip.top, top); y < std::min(clip.bottom, top + source.Height()); ++y) {
        for (int x = std::max(clip.left, left); x < std::min(clip.right, left + source.Width()); ++x) {
          expected.Row(y)[x] = Over(source.At(x - left, y - top), under.At(x, y));
        }
      }
      EXPECT_TRUE(Same(target, expected)) << "at " << left << ", " << top << (eight ? ", eight at a time" : "");
    }
  }
  Compositor::AllowEightLanes(true);
}

TEST_F(FrameTest, ScreenFiltersGoUnderTheNodeTheCameraNames) {
  AddArt("Box.svg", R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#0000FF"/></svg>)");
  const auto scene = Build(
      "<Node><Camera/><SpriteRenderer sprite='Box' scale='5'/>"
      "<Node name='Popups'><SpriteRenderer sprite='Box' scale='2' pos='0 4'/></Node></Node>");
  const auto camera = scene->GetComponentInChildren<Camera>();
  const Bitmap plain = Renderer::Capture();
  const auto flash = camera->node()->AddComponent<FlashWhiteFilter>();
  flash->size = 0;  // As white all over as it shimmers.
  flash->intensity = 1;
  const Bitmap white = Renderer::Capture();
  camera->filtersBeneath = scene->Find("Popups");
  const Bitmap beneath = Renderer::Capture();
  const auto whitened = [&](const Bitmap& picture, int x, int y) {
    const Pixel before = plain.At(x, y), after = picture.At(x, y);
    bool lighter = after != before;
    for (const int shift : {0, 8, 16}) lighter = lighter && (after >> shift & 0xff) >= 0xe0;
    return lighter;
  };
  EXPECT_TRUE(whitened(white, 5, 5));
  EXPECT_TRUE(whitened(white, 320, 569));
  EXPECT_TRUE(whitened(white, 320, 169));
  // The box under the popups is whitened, the popup's box is drawn over the filter.
  EXPECT_TRUE(whitened(beneath, 320, 569));
  EXPECT_EQ(beneath.At(320, 169), plain.At(320, 169));
  EXPECT_EQ(plain.At(320, 169), kBlue);

  // A moving picture with filters is the still one, and without them is the plain one again.
  flash->intensity = 0.5f;
  Bitmap moving(640, 1138);
  for (int frame = 0; frame < 2; ++frame) Renderer::Draw(moving, Renderer::Purpose::Moving);
  EXPECT_TRUE(Same(moving, Renderer::Capture()));
  DestroyComponentImmediate(flash);
  EXPECT_TRUE(Renderer::Draw(moving, Renderer::Purpose::Moving));
  EXPECT_TRUE(Same(moving, plain));
}

// Under the opaque middle that a raster reports, nothing needs drawing: every pixel there must be opaque, and for
// shapes like walls and panels it should be most of them.
TEST_F(FrameTest, TheOpaqueMiddleOfArtIsOpaqueAndLarge) {
  const std::tuple<const char*, const char*, double> cases[] = {
      {"square", R"(<rect width="100" height="100" fill="#0000FF"/>)", 1.0},
      {"panel", R"(<rect x="1" y="1" width="98" height="98" rx="20" fill="#FFEEAA" stroke="#000" stroke-width="2"/>)",
       0.75},
      {"disc", R"(<circle cx="50" cy="50" r="50" fill="#FF0000"/>)", 0.4},
      {"ring", R"(<circle cx="50" cy="50" r="40" fill="none" stroke="#000" stroke-width="10"/>)", 0},
      {"faint", R"(<rect width="100" height="100" fill="#0000FF" fill-opacity="0.9"/>)", 0},
  };
  for (const auto& [what, shape, share] : cases) {
    Bitmap art = SvgPicture(std::string(R"(<svg viewBox="0 0 100 100">)") + shape + "</svg>").Rasterise(80, 80);
    art.FindInk();
    const PixelRect solid = art.Solid();
    for (int y = solid.top; y < solid.bottom; ++y) {
      for (int x = solid.left; x < solid.right; ++x)
        ASSERT_EQ(art.At(x, y) >> 24, 0xffu) << what << " " << x << "," << y;
    }
    const double covered = solid.IsEmpty() ? 0 : double(solid.right - solid.left) * (solid.bottom - solid.top) / 6400;
    EXPECT_GE(covered, share) << what;
    if (share == 0) EXPECT_TRUE(solid.IsEmpty()) << what;
  }
}

// The labels are laid out once for every size: a picture rasterised at one size and then at others comes out as a new
// one does at each.
TEST_F(FrameTest, LabelsComeOutTheSameAtEachSizeWhateverSizeCameFirst) {
  const std::string source = R"svg(<svg viewBox="0 0 200 100"><text x="60" y="40" font-size="30">Sunny trails</text>
    <text x="120" y="80" font-size="20" fill="#ff0000">7 🌴</text></svg>)svg";
  const SvgPicture reused(source);
  for (const auto& [width, height] : {std::pair(40, 20), std::pair(200, 100), std::pair(90, 45), std::pair(40, 20)}) {
    const Bitmap again = reused.Rasterise(width, height), fresh = SvgPicture(source).Rasterise(width, height);
    for (int y = 0; y < height; ++y)
      ASSERT_TRUE(std::equal(again.Row(y), again.Row(y) + width, fresh.Row(y))) << width << " x " << height << " " << y;
  }
}

// A label inside groups is placed by their transforms, step by step and group by group, however they are written.
TEST_F(FrameTest, LabelsFollowTheTransformsOfTheirGroups) {
  const auto picture = [](const std::string& content) {
    return SvgPicture(R"(<svg viewBox="0 0 200 100">)" + content + "</svg>").Rasterise(200, 100);
  };
  const Bitmap placed = picture(R"svg(<text x="70" y="60" font-size="30">Ab</text>)svg");
  const char* const cases[] = {
      R"svg(<g transform="translate(40 20)"><text x="30" y="40" font-size="30">Ab</text></g>)svg",
      R"svg(<g transform="translate(40,0) translate(0 20)"><text x="30" y="40" font-size="30">Ab</text></g>)svg",
      R"svg(<g transform=" translate(20 10)translate(20 10) "><text x="30" y="40" font-size="30">Ab</text></g>)svg",
      R"svg(<g transform="translate(10 0)"><g transform="scale(1) translate(30 20)"><text x="30" y="40"
         font-size="30">Ab</text></g></g>)svg",
      R"svg(<g transform="rotate(180 100 50)"><text x="130" y="40" font-size="30" transform="rotate(180 130 40)">Ab</text>
         </g>)svg",
  };
  for (const char* content : cases) {
    const Bitmap moved = picture(content);
    int differ = 0;
    for (int y = 0; y < placed.Height(); ++y) {
      for (int x = 0; x < placed.Width(); ++x) differ += moved.At(x, y) != placed.At(x, y);
    }
    EXPECT_EQ(differ, 0) << content;
  }
}

// Large art is rasterised in bands that several threads share. Each band is the drawing moved by whole pixels, which
// may round a few edge pixels otherwise than the whole picture does, but only a few and by little: long slanting
// edges, curves, strokes and gradients come out where they are.
TEST_F(FrameTest, ArtRasterisedInBandsComesOutAsTheWholePicture) {
  std::string rays;
  for (int ray = 0; ray < 12; ++ray) {
    rays += fmt::format(R"svg(<polygon points="300,200 {},{} {},{}" fill="url(#light)" stroke="#553311"/>)svg",
                        300 + 400 * std::cos(ray * 0.52), 200 + 400 * std::sin(ray * 0.52),
                        300 + 400 * std::cos(ray * 0.52 + 0.2), 200 + 400 * std::sin(ray * 0.52 + 0.2));
  }
  const std::pair<const char*, std::string> cases[] = {
      {"rays",
       R"svg(<defs><linearGradient id="light" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffee88"/>
        <stop offset="1" stop-color="#ff8800" stop-opacity="0.3"/></linearGradient></defs>)svg" +
           rays},
      {"curves", R"svg(<circle cx="180" cy="170" r="140" fill="#88ccff" stroke="#222" stroke-width="7"/>
        <ellipse cx="420" cy="230" rx="170" ry="120" fill="none" stroke="#aa0000" stroke-width="3"/>
        <path d="M10 390 C 150 -80, 400 520, 590 20 S 300 300, 10 390 Z" fill="#33aa55" opacity="0.7"/>)svg"},
      {"backdrop", R"svg(<defs><radialGradient id="glow" cx="0.4" cy="0.6" r="0.7"><stop offset="0" stop-color="#fff"/>
        <stop offset="1" stop-color="#3366cc"/></radialGradient></defs><rect width="600" height="400" rx="30"
        fill="url(#glow)"/><rect x="40" y="300" width="520" height="60" rx="28" fill="#ffcc00" stroke="#000"
        stroke-width="4" transform="rotate(-3 300 330)"/>)svg"},
  };
  for (const auto& [what, shapes] : cases) {
    const SvgPicture picture(R"(<svg viewBox="0 0 600 400">)" + shapes + "</svg>");
    for (const auto& [width, height] : {std::pair(900, 600), std::pair(1280, 853), std::pair(517, 345)}) {
      ASSERT_GT(picture.ShapeBands(width, height), 1) << what;
      const Bitmap banded = picture.RasteriseShapes(width, height);
      const Bitmap whole = picture.RasteriseArea(width, height, {0, 0, width, height});
      int differ = 0, most = 0, inked = 0;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const Pixel a = banded.At(x, y), b = whole.At(x, y);
          inked += b != 0;
          if (a == b) continue;
          ++differ;
          for (int shift = 0; shift < 32; shift += 8)
            most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
        }
      }
      EXPECT_GT(inked, width * height / 4) << what;
      EXPECT_LE(differ, width * height / 1000) << what << " at " << width << " x " << height;
      EXPECT_LE(most, 32) << what << " at " << width << " x " << height;
    }
  }
}

// Wide art whose size is known before the frame that draws it is made ahead on the pixel workers, in bands, with its
// label: the frame, which asks for it while it may still be in the making, waits for it and draws the same pixels as
// a frame that makes it itself. Art made ahead that the frame does not draw after all is let go at its end.
TEST_F(FrameTest, ArtMadeAheadComesOutAsArtMadeInTheFrame) {
  const std::string wide = R"svg(<svg width="1280" height="300"><defs><linearGradient id="sky" x1="0" y1="0" x2="0"
    y2="1"><stop offset="0" stop-color="#8fd3f4"/><stop offset="1" stop-color="#d8f1fb"/></linearGradient></defs>
    <rect width="1280" height="300" fill="url(#sky)"/><circle cx="1040" cy="70" r="38" fill="#ffe27a"/>
    <path d="M0 300 L0 200 Q320 110 640 180 Q960 120 1280 200 L1280 300 Z" fill="#9fd39a" stroke="#4a3428"
    stroke-width="4"/><text x="640" y="150" font-size="60" fill="#ffffff" stroke="#000" stroke-width="3">晴 Go</text>
    </svg>)svg";
  for (const std::string set : {"Ahead", "InFrame", "Unseen"}) AddArt("Wide" + set + ".svg", wide);
  const auto scenery = [](const std::string& set) {
    return Build(fmt::format("<Node pos='0 1'><SpriteRenderer sprite='Wide{}'/></Node>", set));
  };
  // 1280 x 300 units at 540 pixels to 640 of them.
  const auto making = [](const std::string& set) {
    return RasterCache::Shared().IsMaking({Sprite::Find("Wide" + set).GetPicture().id, {1080, 254}});
  };
  const auto rasters = [](const std::string& set) {
    int count = 0;
    RasterCache::Shared().ForEachOf(Sprite::Find("Wide" + set).GetPicture().id,
                                    [&](const auto&, const Bitmap&) { ++count; });
    return count;
  };
  Bitmap ahead(540, 960), inFrame(540, 960);
  Renderer::Draw(ahead, Renderer::Purpose::Moving);  // The picture whose next frame is foreseen.
  const auto aheadArt = scenery("Ahead");
  Renderer::Foresee(*aheadArt);
  EXPECT_TRUE(making("Ahead"));
  EXPECT_EQ(rasters("Ahead"), 0);  // Not given out before it is finished.
  Renderer::Draw(ahead, Renderer::Purpose::Moving);
  EXPECT_FALSE(making("Ahead"));
  EXPECT_EQ(rasters("Ahead"), 1);
  DestroyImmediate(aheadArt);

  Bitmap without(540, 960);
  const auto unseen = scenery("Unseen");
  Renderer::Foresee(*unseen);
  EXPECT_TRUE(making("Unseen"));
  DestroyImmediate(unseen);
  Renderer::Draw(without, Renderer::Purpose::Moving);
  EXPECT_FALSE(making("Unseen"));
  EXPECT_EQ(rasters("Unseen"), 0);

  const auto inFrameArt = scenery("InFrame");
  Renderer::Draw(inFrame, Renderer::Purpose::Moving);
  EXPECT_EQ(rasters("InFrame"), 1);
  EXPECT_NE(inFrame.At(270, 480 - 84), kBackground);
  EXPECT_TRUE(std::equal(ahead.Row(0), ahead.Row(0) + ahead.Bytes() / sizeof(Pixel), inFrame.Row(0)));
}

// Each pixel thread draws glyphs with a face of its own, opened together with the font: a frame that rasterises texts
// on all the threads at once opens none in the middle of it.
TEST_F(FrameTest, TextsRasterisedOnEveryThreadOpenNoFontFaceMidFrame) {
  const Font& font = Font::Get(Font::Face::Bold);
  EXPECT_EQ(font.FacesOpened(), PixelWorkers::Threads());
  std::string texts;
  for (int row = 0; row < 12; ++row) {
    texts += fmt::format("<Text text='Sunny Trails {0} travels far' fontSize='18' size='260 30' pos='0 {1}'/>", row,
                         200 - 36 * row);
  }
  const auto scene = Build("<Canvas>" + texts + "</Canvas>");
  Bitmap frame(270, 480);
  Renderer::Draw(frame, Renderer::Purpose::Moving);
  EXPECT_NE(std::count(frame.Row(0), frame.Row(0) + frame.Bytes() / sizeof(Pixel), kBackground),
            frame.Width() * frame.Height());
  EXPECT_EQ(font.FacesOpened(), PixelWorkers::Threads());
}

// The bands of a frame are shared out over the threads: each is done exactly once, and all of them before Share or
// ShareWide returns, however the number of threads changes between pictures.
TEST(PixelWorkersTest, EachPartIsDoneOnceBeforeShareReturns) {
  const int threads = PixelWorkers::Threads();
  for (const int threadCount : {1, 3, 8, 4, 2}) {
    PixelWorkers::SetThreads(threadCount);
    for (const int parts : {0, 1, 7, 64}) {
      for (int round = 0; round < 20; ++round) {
        std::vector<std::atomic<int>> done(parts);
        PixelWorkers::Share(parts, [&](int i) { done.at(i).fetch_add(1); });
        EXPECT_TRUE(std::ranges::all_of(done, [](const auto& count) { return count == 1; }))
            << threadCount << " threads, " << parts << " parts";
        // With work of its own, the calling thread does that once, and the parts are still all done.
        std::vector<std::atomic<int>> beside(parts);
        int alongside = 0;
        const std::thread::id caller = std::this_thread::get_id();
        PixelWorkers::Share(
            parts, [&](int i) { beside.at(i).fetch_add(1); },
            [&] { alongside += std::this_thread::get_id() == caller ? 1 : 100; });
        EXPECT_EQ(alongside, 1);
        EXPECT_TRUE(std::ranges::all_of(beside, [](const auto& count) { return count == 1; }))
            << threadCount << " threads, " << parts << " parts, with work alongside";
        // Held to two threads, the calling one included, it still does every part once.
        std::vector<std::atomic<int>> held(parts);
        std::mutex seenLock;
        std::set<std::thread::id> seen;
        PixelWorkers::Share(
            parts,
            [&](int i) {
              held.at(i).fetch_add(1);
              const std::lock_guard guard(seenLock);
              seen.insert(std::this_thread::get_id());
            },
            [] {}, 2);
        EXPECT_TRUE(std::ranges::all_of(held, [](const auto& count) { return count == 1; }))
            << threadCount << " threads, " << parts << " parts, held to two";
        EXPECT_LE(seen.size(), 2u) << threadCount << " threads, " << parts << " parts";
        std::vector<std::atomic<int>> wide(parts);
        PixelWorkers::ShareWide(parts, [&](int i) { wide.at(i).fetch_add(1); });
        EXPECT_TRUE(std::ranges::all_of(wide, [](const auto& count) { return count == 1; }))
            << threadCount << " threads, " << parts << " parts, shared wide";
      }
    }
  }
  PixelWorkers::SetThreads(threads);
}

// A job started ahead runs on a helper while the caller goes on, and a Share meanwhile is done by the other threads
// without waiting for it. Without helpers it runs at once.
TEST(PixelWorkersTest, AJobStartedAheadRunsBesideTheCallerAndShares) {
  const int threads = PixelWorkers::Threads();
  for (const int threadCount : {1, 2, 4}) {
    PixelWorkers::SetThreads(threadCount);
    std::mutex lock;
    std::condition_variable changed;
    bool released = false, ran = false, waitedInVain = false;
    PixelWorkers::Start([&] {
      std::unique_lock guard(lock);
      if (threadCount > 1) {
        waitedInVain = !changed.wait_for(guard, std::chrono::seconds(10), [&] { return released; });
      }
      ran = true;
      changed.notify_all();
    });
    std::vector<std::atomic<int>> done(64);
    PixelWorkers::Share(64, [&](int i) { done.at(i).fetch_add(1); });
    EXPECT_TRUE(std::ranges::all_of(done, [](const auto& count) { return count == 1; })) << threadCount << " threads";
    std::unique_lock guard(lock);
    EXPECT_EQ(ran, threadCount == 1) << threadCount << " threads";
    released = true;
    changed.notify_all();
    changed.wait(guard, [&] { return ran; });
    EXPECT_FALSE(waitedInVain) << threadCount << " threads";
  }
  PixelWorkers::SetThreads(threads);
}

// A raster being made elsewhere is neither given out nor made again until it is finished: whoever asks for it gets
// what the making gives. What the frame did not ask for is abandoned at its end, and made anew when asked for later.
class RasterCacheTestMaking : public RasterCache::Making {
 public:
  bool IsFinished() const override { return finished; }
  Bitmap Finish() override {
    ++finishes;
    return Bitmap(3, 2);
  }
  void Abandon() override { ++abandons; }

  bool finished = false;
  int finishes = 0, abandons = 0;
};

TEST(RasterCacheTest, ARasterBeingMadeIsGivenOutOnlyOnceFinished) {
  using Ask = std::function<const Bitmap*(RasterCache&, RasterCacheTestMaking&)>;
  const RasterCache::Key key{7, {3, 2}};
  const std::pair<const char*, Ask> asks[] = {
      {"Get", [&](RasterCache& cache, auto&) { return &cache.Get(key, [] { return Bitmap(9, 9); }); }},
      {"Await", [&](RasterCache& cache, auto&) { return cache.Await(key); }},
      {"Find, finished", [&](RasterCache& cache, RasterCacheTestMaking& making) {
         making.finished = true;
         return cache.Has(key) ? cache.Find(key) : nullptr;
       }}};
  for (const auto& [how, ask] : asks) {
    RasterCache cache;
    const auto making = std::make_shared<RasterCacheTestMaking>();
    cache.KeepMaking(key, making);
    EXPECT_TRUE(cache.IsMaking(key)) << how;
    EXPECT_FALSE(cache.Has(key)) << how;
    EXPECT_EQ(cache.Find(key), nullptr) << how;
    EXPECT_EQ(cache.Bytes(), 0u) << how;
    const Bitmap* given = ask(cache, *making);
    ASSERT_NE(given, nullptr) << how;
    EXPECT_EQ(given->Width(), 3) << how;
    EXPECT_EQ(making->finishes, 1) << how;
    EXPECT_FALSE(cache.IsMaking(key)) << how;
    EXPECT_EQ(cache.Find(key), given) << how;
    cache.EndFrame();
    EXPECT_EQ(making->abandons, 0) << how;
  }
  RasterCache cache;
  const auto unasked = std::make_shared<RasterCacheTestMaking>();
  cache.KeepMaking(key, unasked);
  cache.EndFrame();
  EXPECT_EQ(unasked->abandons, 1);
  EXPECT_FALSE(cache.IsMaking(key));
  EXPECT_EQ(cache.Get(key, [] { return Bitmap(9, 9); }).Width(), 9);
  EXPECT_EQ(unasked->finishes, 0);
}

// The new words of a changing text are kept only while drawn: a few frames after they were last drawn they are gone,
// well within the budget, while what was kept as ever stays; words that come back by turns within those frames, and
// words drawn on and on, are not made again.
TEST(RasterCacheTest, WordsKeptBrieflyGoAFewFramesAfterTheyWereLastDrawn) {
  RasterCache cache;
  int made = 0;
  const auto make = [&] {
    ++made;
    return Bitmap(40, 10);
  };
  const RasterCache::Key kept{1}, counted{2}, byTurns{3}, onAndOn{4};
  cache.Get(kept, make);
  const size_t keptBytes = cache.Bytes();
  for (const RasterCache::Key& key : {counted, byTurns, onAndOn}) {
    cache.KeepMaking(key, std::make_shared<RasterCacheTestMaking>());
    cache.KeepBriefly(key);
    cache.Await(key);
  }
  for (int frame = 0; frame < 100; ++frame) {
    if (frame % 20 == 0) cache.Get(byTurns, make);
    cache.Get(onAndOn, make);
    cache.EndFrame();
  }
  EXPECT_TRUE(cache.Has(kept));
  EXPECT_FALSE(cache.Has(counted));
  EXPECT_TRUE(cache.Has(byTurns));
  EXPECT_TRUE(cache.Has(onAndOn));
  EXPECT_EQ(made, 1);
  for (int frame = 0; frame < 100; ++frame) cache.EndFrame();
  EXPECT_TRUE(cache.Has(kept));
  EXPECT_FALSE(cache.Has(byTurns));
  EXPECT_FALSE(cache.Has(onAndOn));
  EXPECT_EQ(cache.Bytes(), keptBytes);
}

// A large window's art, some of it drawn only every other frame as animations swap pictures, fits its budget: none of
// Makes art of 2 MB each time it is asked, counting the times.
auto CountedArt(int& made) {
  return [&made] {
    ++made;
    return Bitmap(1024, 512);
  };
}

// it is rasterised again.
TEST(RasterCacheTest, ALargePictureKeepsArtDrawnEveryOtherFrame) {
  RasterCache cache;
  cache.FitBudgetTo(1080, 1920);
  int made = 0;
  const auto make = CountedArt(made);
  constexpr uint64_t kArt = 40;  // Of 2 MB each: more than a small window's budget.
  for (int frame = 0; frame < 6; ++frame) {
    for (uint64_t art = frame % 2; art < kArt; art += 2) cache.Get({art}, make);
    cache.EndFrame();
  }
  EXPECT_EQ(made, static_cast<int>(kArt));
}

// Of a large window's art, what has gone undrawn for a while, as that of the screen before, keeps to a small picture's
// budget, and room is made for a new screen's art before it comes out of what the frame does not draw; what the frames
// draw is never made again.
TEST(RasterCacheTest, ALargePictureKeepsArtGoneUndrawnToASmallBudget) {
  RasterCache cache;
  cache.FitBudgetTo(1080, 1920);
  int made = 0;
  const auto make = CountedArt(made);
  constexpr uint64_t kScreen = 20;  // Pieces of 2 MB each, 40 MB a screen: past a small picture's budget of 24 MB.
  const auto show = [&](uint64_t first, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      for (uint64_t art = first; art < first + kScreen; ++art) cache.Get({art}, make);
      cache.EndFrame();
    }
  };
  const auto kept = [&](uint64_t first) {
    int count = 0;
    for (uint64_t art = first; art < first + kScreen; ++art) count += cache.Has({art});
    return count;
  };
  show(0, 30);
  show(kScreen, 30);
  EXPECT_EQ(kept(kScreen), static_cast<int>(kScreen));
  EXPECT_LE(kept(0) * (size_t{2} << 20), size_t{24} << 20);
  EXPECT_EQ(made, static_cast<int>(2 * kScreen));
  // A frame that draws two pieces of the screen and wants 70 MB more: the rest goes first.
  cache.Get({kScreen}, make);
  cache.Get({kScreen + 1}, make);
  cache.MakeRoom(size_t{70} << 20);
  EXPECT_EQ(kept(kScreen), 2);
  EXPECT_TRUE(cache.Has({kScreen + 1}));
}

// Each pixel of a resized bitmap is the average of the stretch of its row, then of its column, that it covers, each old
// pixel counted by its share of it; rows and columns keep to themselves.
TEST(BitmapTest, AResizedPixelIsTheAverageOfWhatItCovers) {
  Bitmap grey(6, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 6; ++x) grey.Row(y)[x] = 0xff000000 | (20 * x + 50 * y) * 0x010101;
  }
  // The new size, a pixel, and its grey: 20x + 50y, with x and y the middles of what it covers.
  const std::tuple<const char*, int, int, int, int, double> cases[] = {
      {"halved across", 3, 3, 1, 2, 20 * 2.5 + 50 * 2},           // Old columns 2 and 3.
      {"a third off across", 4, 3, 1, 1, 20 * 2.5 / 1.5 + 50},    // Half of old column 1, and 2.
      {"doubled across", 12, 3, 5, 0, 20 * 2.25},                 // A quarter of 3, three of 2.
      {"a third off down", 6, 2, 4, 1, 20 * 4 + 50 * 2.5 / 1.5},  // Half of old row 1, and 2.
      {"both ways", 3, 1, 0, 0, 20 * 0.5 + 50},                   // Old columns 0 and 1, all rows.
  };
  for (const auto& [what, width, height, x, y, expected] : cases) {
    const Bitmap resized = grey.Resized(width, height);
    ASSERT_EQ(resized.Width(), width) << what;
    ASSERT_EQ(resized.Height(), height) << what;
    EXPECT_NEAR(resized.At(x, y) & 0xff, expected, 1) << what;
    EXPECT_EQ(resized.At(x, y) >> 24, 0xffu) << what;
  }
}

// A radial cut leaves each pixel as the exact depth of its middle says, though it tells most of them apart by a rough
// angle: whichever way it turns, however much of it shows, on either side of where it starts.
TEST(FillCutTest, ARadialCutLeavesEachPixelAsItsExactDepthSays) {
  constexpr Pixel kInk = 0xc08040c0;
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  for (const auto& [width, height] : {std::pair(1, 1), {2, 3}, {3, 3}, {8, 8}, {75, 76}, {200, 201}}) {
    for (const float amount : {0.0f, 0.002f, 0.125f, 0.25f, 0.5f, 0.613f, 0.75f, 0.999f, 1.0f}) {
      for (const bool reverse : {false, true}) {
        const Vector2 size(width, height);
        Bitmap cut(width, height);
        cut.Fill(kInk);
        CutToFill(cut, FillMode::Radial, amount, reverse);
        int wrong = 0;
        for (int y = 0; y < cut.Height(); ++y) {
          for (int x = 0; x < cut.Width(); ++x) {
            const Vector2 point(x + 0.5f - size.x / 2, size.y / 2 - y - 0.5f);
            const float angle = std::atan2((reverse ? -1.0f : 1.0f) * point.x, point.y);
            const float depth = (amount * kTurn - (angle < 0 ? angle + kTurn : angle)) * std::hypot(point.x, point.y);
            wrong += cut.At(x, y) != Faded(kInk, static_cast<uint32_t>(std::clamp(depth + 0.5f, 0.0f, 1.0f) * 255));
          }
        }
        EXPECT_EQ(wrong, 0) << width << " x " << height << ", " << amount << (reverse ? " reversed" : "");
      }
    }
  }
}

// A fill cut as its picture is copied, through a clip of any columns and straight or through a list of blends, comes
// out as the picture cut first and copied whole; and what it covers is not taken for opaque.
TEST(FillCutTest, ACutMadeWhileCopyingComesOutAsTheCutPictureCopied) {
  // Opaque but for a clear margin.
  Bitmap source = Noisy(37, 29, 777, [](int x, int, uint32_t noise) { return x < 2 ? 0 : (noise | 0xff000000); });
  source.FindInk();
  const std::tuple<FillMode, float, bool> cuts[] = {{FillMode::Radial, 0.37f, false},
                                                    {FillMode::Radial, 0.81f, true},
                                                    {FillMode::Horizontal, 0.4f, false},
                                                    {FillMode::Vertical, 0.66f, true}};
  const PixelRect clips[] = {{0, 0, 64, 48}, {13, 0, 14, 48}, {9, 5, 30, 20}, {21, 0, 27, 48}};
  for (const auto& [mode, amount, reverse] : cuts) {
    Bitmap cutFirst = source;
    CutToFill(cutFirst, mode, amount, reverse);
    cutFirst.FindInk();
    for (const PixelRect& clip : clips) {
      const auto what = testing::Message() << static_cast<int>(mode) << " " << amount << " in " << clip.left << ","
                                           << clip.top << " to " << clip.right << "," << clip.bottom;
      Bitmap expected(64, 48), straight(64, 48), listed(64, 48);
      for (Bitmap* target : {&expected, &straight, &listed}) target->Fill(0xff204060);
      Compositor copying(expected);
      copying.SetClip(clip);
      copying.Copy(cutFirst, 11, 7, 0xe0e0e0e0);
      Compositor cutting(straight);
      cutting.SetClip(clip);
      cutting.Copy(source, 11, 7, 0xe0e0e0e0, {mode, amount, reverse});
      // Over a fill, which a copy of the opaque picture uncut would hide.
      BlendList list;
      Compositor keeping(listed.Bounds(), list);
      keeping.Fill({16, 10, 40, 30}, 0xff902020);
      keeping.SetClip(clip);
      keeping.Copy(source, 11, 7, kWhitePixel, {mode, amount, reverse});
      list.ListByRows(listed.Height());
      list.Replay(listed, listed.Bounds(), 0xff204060);
      // Its source cut once for all the bands of a frame, which each blend it as the list above does.
      BlendList banded;
      Compositor bandKeeping(listed.Bounds(), banded);
      bandKeeping.Fill({16, 10, 40, 30}, 0xff902020);
      bandKeeping.SetClip(clip);
      bandKeeping.Copy(source, 11, 7, kWhitePixel, {mode, amount, reverse});
      banded.ReuseSamples(listed, {listed.Bounds()});
      banded.ListByRows(listed.Height());
      Bitmap inBands(64, 48);
      for (int top = 0; top < 48; top += 5) banded.Replay(inBands, {0, top, 64, std::min(48, top + 5)}, 0xff204060);
      Bitmap copiedWhole(64, 48);
      copiedWhole.Fill(0xff204060);
      Compositor plain(copiedWhole);
      plain.Fill({16, 10, 40, 30}, 0xff902020);
      plain.SetClip(clip);
      plain.Copy(cutFirst, 11, 7);
      for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
          ASSERT_EQ(straight.At(x, y), expected.At(x, y)) << what << " at " << x << "," << y;
          ASSERT_EQ(listed.At(x, y), copiedWhole.At(x, y)) << what << " listed, at " << x << "," << y;
          ASSERT_EQ(inBands.At(x, y), copiedWhole.At(x, y)) << what << " in bands, at " << x << "," << y;
        }
      }
    }
  }
}

// The same for a filtered draw, turned, mirrored or upright between pixels, and for its samples once they are kept:
// a cut that changes is never blended from the samples of another.
TEST(FillCutTest, ACutMadeWhileDrawingComesOutAsTheCutPictureDrawn) {
  Bitmap source = Noisy(41, 33, 4321, [](int, int y, uint32_t noise) { return y < 2 ? 0 : (noise | 0xff000000); });
  source.FindInk();
  const std::tuple<const char*, Affine> draws[] = {
      {"upright between pixels", Translation({9.3f, 6.6f}) * Scaling({0.65f, 0.65f})},
      {"turned", Affine::From({40, 10}, 35, {0.9f, 0.9f})},
      {"mirrored and grown", Translation({60.4f, 3.2f}) * Scaling({-1.3f, 1.3f})},
      {"flipped by whole pixels", Translation({52, 40}) * Scaling({-1, -1})},
  };
  const FillCut cuts[] = {
      {FillMode::Radial, 0.37f, false}, {FillMode::Radial, 0.81f, true}, {FillMode::Vertical, 0.66f, true}};
  for (const auto& [what, toTarget] : draws) {
    for (const FillCut& cut : cuts) {
      // Cut and drawn whole, then, on each frame, through a list in bands of a few rows, its samples kept on the
      // fifth; the last frames cut it otherwise.
      Bitmap cutFirst = source;  // Keeps the ink of the picture uncut, by which its samples are placed.
      CutToFill(cutFirst, cut.mode, cut.amount, cut.reverse);
      Bitmap expected(72, 56);
      expected.Fill(0xff204060);
      Compositor(expected).Draw(cutFirst, toTarget, 0xf0f0f0f0);
      Bitmap straight(72, 56);
      straight.Fill(0xff204060);
      Compositor(straight).Draw(source, toTarget, 0xf0f0f0f0, cut);
      for (int y = 0; y < 56; ++y) {
        for (int x = 0; x < 72; ++x) ASSERT_EQ(straight.At(x, y), expected.At(x, y)) << what << " at " << x << "," << y;
      }
      for (int frame = 0; frame < 8; ++frame) {
        const FillCut now = frame < 6 ? cut : FillCut{cut.mode, cut.amount / 2, cut.reverse};
        Bitmap wanted(72, 56);
        wanted.Fill(0xff204060);
        Bitmap nowFirst = source;
        CutToFill(nowFirst, now.mode, now.amount, now.reverse);
        Compositor(wanted).Draw(nowFirst, toTarget, 0xf0f0f0f0);
        BlendList list;
        Compositor keeping(wanted.Bounds(), list);
        keeping.Draw(source, toTarget, 0xf0f0f0f0, now);
        list.ReuseSamples(wanted, {wanted.Bounds()});
        list.ListByRows(56);
        Bitmap listed(72, 56);
        for (int top = 0; top < 56; top += 5) list.Replay(listed, {0, top, 72, std::min(56, top + 5)}, 0xff204060);
        for (size_t i = 0; i < list.SamplesToMake(); ++i) list.MakeSamples(i);
        for (int y = 0; y < 56; ++y) {
          for (int x = 0; x < 72; ++x) {
            ASSERT_EQ(listed.At(x, y), wanted.At(x, y)) << what << " on frame " << frame << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

// Between two shares of a fill, whatever they are, only the pixels that CutChangesBetween gives can come out
// otherwise: the cut to the one, cut again there to the other, is the cut to the other.
TEST(FillCutTest, ACutIsMadeAnotherShareByCuttingAgainWhereItChanges) {
  // An outline of soft edges around a noisy ring, with clear pixels inside, as the art of a ring has.
  const auto ring = [](int width, int height) {
    return Noisy(width, height, 99, [&](int x, int y, uint32_t noise) -> Pixel {
      const float across = x + 0.5f - width / 2.0f, down = y + 0.5f - height / 2.0f;
      const float distance = std::hypot(across, down), outer = std::min(width, height) / 2.0f;
      if (distance < outer * 0.3f || distance > outer) return 0;
      return (noise & 0x00ffffff) | 0x80000000 | (distance > outer - 1 ? 0 : 0x7f000000);
    });
  };
  const float shares[] = {0.0f,  0.001f, 0.1f,  0.1004f, 0.124f, 0.126f,  0.25f, 0.26f, 0.49f, 0.5f,
                          0.51f, 0.74f,  0.76f, 0.9f,    0.997f, 0.9995f, 1.0f,  -0.2f, 1.3f};
  for (const auto& [width, height] : {std::pair(1, 1), {3, 2}, {8, 8}, {33, 32}, {75, 76}, {201, 200}}) {
    const Bitmap source = ring(width, height);
    for (const FillMode mode : {FillMode::Radial, FillMode::Horizontal, FillMode::Vertical}) {
      for (const bool reverse : {false, true}) {
        for (const float from : shares) {
          Bitmap was = source;
          CutToFill(was, mode, from, reverse);
          for (const float to : shares) {
            Bitmap wanted = source;
            CutToFill(wanted, mode, to, reverse);
            const PixelRect changes = CutChangesBetween(width, height, mode, from, to, reverse);
            Bitmap again = was;
            for (int y = changes.top; y < changes.bottom; ++y) {
              std::copy(source.Row(y) + changes.left, source.Row(y) + changes.right, again.Row(y) + changes.left);
              CutRowToFill(again.Row(y) + changes.left, y, changes.left, changes.right, width, height, mode, to,
                           reverse);
            }
            int wrong = 0;
            for (int y = 0; y < height; ++y) {
              for (int x = 0; x < width; ++x) wrong += again.At(x, y) != wanted.At(x, y);
            }
            ASSERT_EQ(wrong, 0) << width << " x " << height << ", mode " << static_cast<int>(mode)
                                << (reverse ? " reversed" : "") << ", from " << from << " to " << to;
          }
        }
      }
    }
  }
  // A small step cuts again a thin slice, not the whole.
  const PixelRect step = CutChangesBetween(200, 200, FillMode::Radial, 0.25f, 0.255f, false);
  EXPECT_LT(int64_t{step.right - step.left} * (step.bottom - step.top), 200 * 200 / 8);
  EXPECT_TRUE(CutChangesBetween(200, 200, FillMode::Radial, 0.3f, 0.3f, false).IsEmpty());
}

// A source cut to a fill is cut once for a frame and kept while the same cut of it is blended: it goes once neither
// the last frame nor this one blended it. A cut of another share is another, made of the last frame's cut where this
// frame does not blend that one.
TEST(FillCutTest, ACutSourceIsKeptWhileTheSameCutIsBlended) {
  Bitmap source(50, 40), target(96, 96);
  source.Fill(0xff336699);
  source.FindInk();
  const auto frame = [&](std::initializer_list<float> amounts) {
    BlendList list;
    Compositor keeping(target.Bounds(), list);
    for (const float amount : amounts) keeping.Copy(source, 10, 10, kWhitePixel, {FillMode::Radial, amount, false});
    list.ReuseSamples(target, {target.Bounds()});
    return BlendList::KeptSampleBytes();
  };
  // Past a sweep of what earlier lists kept, so that only cuts come and go.
  size_t none = 0;
  for (int i = 0; i < 130; ++i) none = frame({});
  const size_t one = source.Bytes();
  EXPECT_EQ(frame({0.25f, 0.25f}), none + one);
  EXPECT_EQ(frame({0.25f}), none + one);
  EXPECT_EQ(frame({0.25f, 0.5f}), none + 2 * one);  // The last frame's is blended again, so not cut otherwise.
  EXPECT_EQ(frame({0.5f}), none + 2 * one);         // The last frame's other one is still kept.
  EXPECT_EQ(frame({0.75f}), none + one);            // Made of the last frame's.
  EXPECT_EQ(frame({}), none + one);
  EXPECT_EQ(frame({}), none);
}

// A turned draw's samples are made once it has been seen on four frames in a row, and once only, while a crowd placed
// anew on every frame comes and goes around it; a frame without it starts the count again.
TEST(BlendListTest, SamplesAreMadeOfADrawSeenOnFourFramesInARow) {
  Bitmap source(8, 8), target(96, 96);
  source.Fill(0xff336699);
  source.FindInk();
  // Of each frame: how often the draw is in it, and how many samples that frame is to make.
  const struct {
    const char* what;
    std::string seen, made;
  } cases[] = {
      {"steady", "11111111", "00010000"},
      {"twice a frame", "222222", "000100"},
      {"a frame left out", "1110111111", "0000000100"},
      {"gone once made", "11110111111", "00010000000"},
  };
  for (size_t c = 0; c < std::size(cases); ++c) {
    const auto& [what, seen, made] = cases[c];
    const Affine turned = Affine::From(Vector2(30 + static_cast<float>(c), 40), 20, Vector2(2, 2));
    std::string found;
    for (size_t frame = 0; frame < seen.size(); ++frame) {
      BlendList list;
      Compositor compositor(target);
      compositor.KeepIn(&list);
      for (int i = 0; i < seen[frame] - '0'; ++i) compositor.Draw(source, turned);
      for (int i = 0; i < 300; ++i) {
        const float shift = 0.001f * static_cast<float>(i) + 0.5f * static_cast<float>(frame);
        compositor.Draw(source, Affine::From(Vector2(50 + shift, 20), 33, Vector2(1.5f, 1.5f)));
      }
      list.ReuseSamples(target, {target.Bounds()});
      found += static_cast<char>('0' + list.SamplesToMake());
      for (size_t i = 0; i < list.SamplesToMake(); ++i) list.MakeSamples(i);
    }
    EXPECT_EQ(found, made) << what;
  }
}

// Art that cannot be rasterised leaves nothing behind: it is tried again next time, and what the cache counts stays
// what it holds.
TEST(RasterCacheTest, ArtThatFailsToRasteriseLeavesNoEntry) {
  RasterCache cache;
  cache.Get({1}, [] { return Bitmap(8, 8); });
  const size_t held = cache.Bytes();
  EXPECT_THROW(cache.Get({2}, []() -> Bitmap { throw std::runtime_error("bad art"); }), std::runtime_error);
  EXPECT_FALSE(cache.Has({2}));
  EXPECT_EQ(cache.Find({2}), nullptr);
  EXPECT_EQ(cache.Bytes(), held);
  int listed = 0;
  cache.ForEachOf(2, [&](const std::array<int, 6>&, const Bitmap&) { ++listed; });
  EXPECT_EQ(listed, 0);
  EXPECT_EQ(cache.Get({2}, [] { return Bitmap(4, 4); }).Width(), 4);
  cache.EndFrame();
  cache.EndFrame();
  cache.ForgetUnused();
  EXPECT_EQ(cache.Bytes(), 0u);
}

// What the cache keeps is found again, and nothing else, however many entries around it it forgot.
TEST(RasterCacheTest, KeptArtIsFoundWhateverWasForgottenAroundIt) {
  RasterCache cache;
  int made = 0;
  const auto make = [&] {
    ++made;
    return Bitmap(2, 2);
  };
  constexpr uint64_t kArt = 300;
  for (uint64_t art = 0; art < kArt; ++art) cache.Get({art, {static_cast<int>(art % 7)}}, make);
  // Every third one goes unused, and is then forgotten.
  cache.EndFrame();
  for (uint64_t art = 0; art < kArt; ++art) {
    if (art % 3 != 0) cache.Find({art, {static_cast<int>(art % 7)}});
  }
  cache.EndFrame();
  cache.ForgetUnused();
  made = 0;
  for (uint64_t art = 0; art < kArt; ++art) {
    const RasterCache::Key key{art, {static_cast<int>(art % 7)}};
    EXPECT_EQ(cache.Has(key), art % 3 != 0) << art;
    EXPECT_EQ(cache.Find({art, {static_cast<int>(art % 7) + 1}}), nullptr) << art;
    if (art % 3 != 0) cache.Get(key, make);
  }
  EXPECT_EQ(made, 0);
}

// Art whose size is animated looks for its rasters of other sizes: they are listed in the order of their variants,
// and only while the cache keeps them, however they came and went.
TEST(RasterCacheTest, TheRastersOfArtAreListedWhileTheyAreKept) {
  RasterCache cache;
  // Of about 16 MB each: five of them go past the budget of a small picture.
  const int widths[] = {2048, 1990, 2040, 4, 2000};
  const auto check = [&](const std::string& when) {
    for (const uint64_t source : {1, 2, 3}) {
      std::vector<int> listed, kept;
      cache.ForEachOf(source, [&](const std::array<int, 6>& variant, const Bitmap& raster) {
        listed.push_back(variant[0]);
        EXPECT_EQ(raster.Width(), variant[0]) << when;
      });
      for (const int width : widths) {
        if (cache.Has({source, {width}})) kept.push_back(width);
      }
      std::ranges::sort(kept);
      EXPECT_EQ(listed, kept) << when << ", art " << source;
    }
  };
  const auto raster = [](int width) { return Bitmap(width, 2048); };
  for (const int width : widths) cache.Get({1, {width}}, [&] { return raster(width); });
  cache.Keep({2, {4}}, raster(4));
  cache.Keep({2, {2000}}, raster(2000));
  check("made");
  const std::pair<const char*, std::function<void()>> frames[] = {
      {"all used", [] {}},
      {"some idle, over budget",
       [&] {
         cache.Find({1, {2000}});
       }},
      {"more of other art",
       [&] {
         cache.Get({3, {2040}}, [&] { return raster(2040); });
         cache.Get({1, {1990}}, [&] { return raster(1990); });
       }},
      {"forgotten unless used",
       [&] {
         cache.Find({3, {2040}});
         cache.ForgetUnused();
       }},
  };
  for (const auto& [when, frame] : frames) {
    frame();
    cache.EndFrame();
    check(when);
  }
  EXPECT_FALSE(cache.Has({1, {2048}}));
}

}  // namespace
