/*
 * Runs the flash and distortion filters over a small generated picture in memory and compares the
 * results pixel by pixel. A generated pattern goes through a filter's Prepare and Apply at a fixed
 * time, and the tests ask whether two results match, differ at a point or stay opaque. The last
 * test goes through ScreenFilter::ApplyAll instead, which runs on the thread count held by
 * PixelWorkers and has to agree with the same filters run by hand.
 */
#include <functional>

#include "engine/render/RenderFixture.h"
#include "engine/render/ScreenFilter.h"
#include "engine/render/raster/PixelWorkers.h"

namespace {

constexpr int kFilteredWidth = 135, kFilteredHeight = 240;
// The width stands for 640 units, so one unit is 135 / 640 = 0.211 pixels.
constexpr float kFilteredPixelsPerUnit = kFilteredWidth / 640.0f;
constexpr double kFilteredSeconds = 1.3;

using ScreenFilterTest = RenderFixture;

// Stripes of colour, so that a bend shows wherever it moves a pixel.
Bitmap FilterTestStripes() {
  Bitmap picture(kFilteredWidth, kFilteredHeight);
  for (int y = 0; y < kFilteredHeight; ++y) {
    // Cells are 3 pixels wide and 5 high, coloured by the parity of their sum: (0, 0) gives 0, (3,
    // 0) gives 1 and the other colour, (3, 5) gives 2 and the first colour again.
    for (int x = 0; x < kFilteredWidth; ++x) picture.Row(y)[x] = (x / 3 + y / 5) % 2 ? 0xff4a3428 : 0xff00a8b5;
  }
  return picture;
}

// The default time is a constant, so two results differ because of the filter's fields and not the
// clock. Prepare comes before Apply, with the same frame, and the row range covers the whole
// picture.
Bitmap FilteredStripes(const ScreenFilter& filter, const Bitmap& source, double seconds = kFilteredSeconds) {
  Bitmap target(kFilteredWidth, kFilteredHeight);
  const FilterFrame frame{source, target, kFilteredPixelsPerUnit, seconds};
  filter.Prepare(frame);
  filter.Apply(frame, 0, kFilteredHeight);
  return target;
}

// The length comes from a alone, so b must be at least as large; both must keep their rows without
// gaps.
bool SamePixels(const Bitmap& a, const Bitmap& b) {
  return std::equal(a.Row(0), a.Row(0) + a.Bytes() / sizeof(Pixel), b.Row(0));
}

// Whitened and bent, every pixel of an opaque picture stays opaque.
bool Opaque(const Bitmap& picture) {
  return std::all_of(picture.Row(0), picture.Row(0) + picture.Bytes() / sizeof(Pixel),
                     [](Pixel pixel) { return pixel >> 24 == 0xff; });
}

// Every parameter shows in the picture: changing any one of them changes it.
TEST_F(ScreenFilterTest, EachParameterOfTheFiltersChangesThePicture) {
  const Ref<Node> node = Build("<Node/>");
  const Ref<FlashWhiteFilter> flash = node->AddComponent<FlashWhiteFilter>();
  const Ref<DistortionFilter> distortion = node->AddComponent<DistortionFilter>();
  distortion->autoAnimatedNear = true;
  const Bitmap source = FilterTestStripes();
  const Bitmap flashed = FilteredStripes(*flash, source), bent = FilteredStripes(*distortion, source);
  // The defaults must already have a visible effect, as these two results are what each changed
  // field is compared with below.
  EXPECT_FALSE(SamePixels(flashed, source));
  EXPECT_FALSE(SamePixels(bent, source));
  EXPECT_TRUE(Opaque(flashed));
  EXPECT_TRUE(Opaque(bent));

  const std::pair<const char*, std::function<void(FlashWhiteFilter&)>> flashCases[] = {
      {"size", [](auto& f) { f.size = 0.5f; }},           {"speed", [](auto& f) { f.speed = 3; }},
      {"posX", [](auto& f) { f.posX = 0.2f; }},           {"posY", [](auto& f) { f.posY = 0.8f; }},
      {"intensity", [](auto& f) { f.intensity = 0.6f; }},
  };
  for (const auto& [field, change] : flashCases) {
    // A new component for each case keeps earlier changes from adding up. The node has to keep it
    // alive, since the returned Ref ends with this line.
    FlashWhiteFilter& changed = *node->AddComponent<FlashWhiteFilter>();
    change(changed);
    // A case value equal to the field's default would fail here, so a new default may need a new
    // case value.
    EXPECT_FALSE(SamePixels(FilteredStripes(changed, source), flashed)) << field;
  }
  const std::pair<const char*, std::function<void(DistortionFilter&)>> distortionCases[] = {
      {"visualize", [](auto& d) { d.visualize = true; }},
      {"fixDistance", [](auto& d) { d.fixDistance = 30; }},
      {"distance", [](auto& d) { d.distance = 0.3f; }},
      {"size", [](auto& d) { d.size = 0.3f; }},
      {"distortionLevel", [](auto& d) { d.distortionLevel = 5; }},
      {"distortionSize", [](auto& d) { d.distortionSize = 15; }},
      {"lightIntensity", [](auto& d) { d.lightIntensity = 0.6f; }},
      {"autoAnimatedNear", [](auto& d) { d.autoAnimatedNear = false; }},
      {"autoAnimatedNearSpeed", [](auto& d) { d.autoAnimatedNearSpeed = 1; }},
  };
  for (const auto& [field, change] : distortionCases) {
    DistortionFilter& changed = *node->AddComponent<DistortionFilter>();
    changed.autoAnimatedNear = true;
    // Runs after the animation is switched on, so that the autoAnimatedNear case can switch it off
    // again.
    change(changed);
    EXPECT_FALSE(SamePixels(FilteredStripes(changed, source), bent)) << field;
  }
}

// The ring is where the near plane is; away from it the picture is left as it was, and shown black when visualised.
TEST_F(ScreenFilterTest, TheDistortionBendsOnlyTheRingAroundTheNearPlane) {
  const Ref<DistortionFilter> distortion = Build("<Node/>")->AddComponent<DistortionFilter>();
  const Bitmap source = FilterTestStripes();
  const Bitmap bent = FilteredStripes(*distortion, source);
  const int middleX = kFilteredWidth / 2, middleY = kFilteredHeight / 2;
  EXPECT_EQ(bent.At(middleX, middleY), source.At(middleX, middleY));
  EXPECT_EQ(bent.At(0, 0), source.At(0, 0));
  int changed = 0;
  // Half the diagonal is about 137.7 pixels, so a distance of 0.6 would give a reach of 82.6 and
  // ringY 202. The distance must stay below about 0.87, or ringY falls off the picture.
  const float reach = distortion->distance * 0.5f * std::hypot(kFilteredWidth, kFilteredHeight);
  // Straight down from the middle, the ring is on the picture; it reaches past the sides.
  const int ringY = static_cast<int>(middleY + reach);
  // Column 72 is the first of a cell, so even a shift of one pixel to the left reads the other
  // colour.
  for (int y = 0; y < kFilteredHeight; ++y) changed += bent.At(middleX + 5, y) != source.At(middleX + 5, y);
  EXPECT_GT(changed, 0);
  EXPECT_NE(bent.At(middleX + 5, ringY), source.At(middleX + 5, ringY));

  distortion->visualize = true;
  const Bitmap shown = FilteredStripes(*distortion, source);
  EXPECT_EQ(shown.At(middleX, middleY), 0xff000000u);
  EXPECT_EQ(shown.At(0, 0), 0xff000000u);
  EXPECT_GT(shown.At(middleX, ringY) & 0xff, 0xe0u);  // Nearly white, at the plane.
  EXPECT_TRUE(Opaque(shown));
}

// Shared over threads in bands, the filters come out as drawn on one.
TEST_F(ScreenFilterTest, FiltersDrawnInBandsComeOutAsOnOneThread) {
  const Ref<Node> node = Build("<Node/>");
  // Order matters, as each filter works on the result of the one before. The pointers don't own
  // the components; node does.
  const std::vector<const ScreenFilter*> filters = {node->AddComponent<DistortionFilter>().Get(),
                                                    node->AddComponent<FlashWhiteFilter>().Get()};
  const Bitmap source = FilterTestStripes();
  Bitmap banded(kFilteredWidth, kFilteredHeight), single(kFilteredWidth, kFilteredHeight);
  // The thread count outlives this test, so it is put back after both runs.
  const int threads = PixelWorkers::Threads();
  PixelWorkers::SetThreads(4);
  ScreenFilter::ApplyAll(filters, source, banded, kFilteredPixelsPerUnit);
  PixelWorkers::SetThreads(1);
  ScreenFilter::ApplyAll(filters, source, single, kFilteredPixelsPerUnit);
  PixelWorkers::SetThreads(threads);
  EXPECT_TRUE(SamePixels(banded, single));
  // The distortion took the clean picture, the flash what the distortion made.
  Bitmap byHand = FilteredStripes(*filters[0], source, Time::UnscaledNow());
  // Source and target are the same bitmap, so the flash overwrites its own input. An exact match
  // also needs the time here to equal the one used inside ApplyAll.
  const FilterFrame inPlace{byHand, byHand, kFilteredPixelsPerUnit, Time::UnscaledNow()};
  filters[1]->Prepare(inPlace);
  filters[1]->Apply(inPlace, 0, kFilteredHeight);
  EXPECT_TRUE(SamePixels(banded, byHand));
}

}  // namespace
