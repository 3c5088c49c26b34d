#include "engine/render/SvgPicture.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/render/raster/Bitmap.h"

namespace {

std::string Svg(int size, const std::string& body) {
  return "<svg width=\"" + std::to_string(size) + "\" height=\"" + std::to_string(size) + "\">" + body + "</svg>";
}

// The most that a channel of any pixel differs by.
int Farthest(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return 256;
  int farthest = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      for (int shift = 0; shift < 32; shift += 8) {
        const int one = static_cast<int>(a.At(x, y) >> shift & 0xff),
                  other = static_cast<int>(b.At(x, y) >> shift & 0xff);
        farthest = std::max(farthest, std::abs(one - other));
      }
    }
  }
  return farthest;
}

// Round shapes, and paths that come back to where they started, are handed to the rasteriser rewritten so that
// closing them costs little: they must come out as the rasteriser draws them as written.
TEST(SvgPictureTest, ShapesRewrittenToCloseCheaplyLookAsWritten) {
  const std::string stroke = R"( stroke="#4a3428" stroke-width="3" stroke-linejoin="round" fill="#ffcc00")";
  const std::vector<std::string> bodies = {
      "<circle cx='32' cy='30' r='20'" + stroke + "/>",
      "<ellipse cx='30' cy='34' rx='24' ry='12' transform='rotate(20 32 32)'" + stroke + "/>",
      "<rect x='6' y='10' width='50' height='40' rx='9'" + stroke + "/>",
      "<rect x='6' y='10' width='50' height='40' ry='30'" + stroke + "/>",  // Its corners as round as they can be.
      "<rect x='8' y='8' width='48' height='30' rx='6' stroke-dasharray='5 3'" + stroke + "/>",
      "<path d='M10 10H54V54H10V10Z'" + stroke + "/>",
      "<path d='m10 50 20-40 20 40h-40z M20 20q12-10 24 0t-12 14z'" + stroke + "/>",
      "<path d='M-17 -9Q-17 -21 -6 -21H6Q17 -21 17 -9V14Q17 20 11 20H-11Q-17 20 -17 -9Z' "
      "transform='translate(32 32)'" +
          stroke + "/>",
      "<path d='M12 32a20 20 0 1 1 40 0a20 20 0 1 1-40 0z'" + stroke + "/>",
      "<path d='M12 32a20 20 0 1140 0a20 20 0 11-40 0z'" + stroke + "/>",  // Arc flags run together.
      "<path d='M10 54C10 20 54 20 54 54S10 60 10 54Z'" + stroke + "/>",
  };
  for (const std::string& body : bodies) {
    for (const int size : {9, 64}) {
      SCOPED_TRACE(body + " at " + std::to_string(size));
      const std::string wrapped = "<g transform='scale(" + std::to_string(size / 64.0) + ")'>" + body + "</g>";
      const Bitmap asWritten = Bitmap::Decode(Svg(size, wrapped));
      const Bitmap rasterised = SvgPicture(Svg(64, body)).RasteriseShapes(size, size);
      ASSERT_FALSE(asWritten.IsEmpty());
      EXPECT_LE(Farthest(asWritten, rasterised), 4);
    }
  }
}

TEST(SvgPictureTest, RoundShapesRasteriseQuickly) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  // The sanitizer's allocator and checks cost both forms about the same, which hides most of the difference.
  GTEST_SKIP() << "timed in the plain build only";
#endif
#endif
  std::string circles;
  for (int i = 0; i < 40; ++i) circles += "<circle cx='" + std::to_string(10 + i) + "' cy='30' r='8' fill='#fc0'/>";
  const SvgPicture picture(Svg(64, circles));
  const std::string asWrittenSvg = Svg(16, "<g transform='scale(0.25)'>" + circles + "</g>");
  // The two take turns, and each keeps its fastest run, so that a busy moment of the machine slows both alike.
  double rewritten = 1e9, asWritten = 1e9;
  const auto time = [](double& best, const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  };
  for (int run = 0; run < 9; ++run) {
    time(rewritten, [&] { picture.RasteriseShapes(16, 16); });
    time(asWritten, [&] { Bitmap::Decode(asWrittenSvg); });
  }
  // Closed as written, each circle costs the rasteriser several times as much as the rest of its drawing.
  EXPECT_LT(rewritten * 2, asWritten);
}

}  // namespace
