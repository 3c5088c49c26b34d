#pragma once

#include "engine/base/Files.h"
#include "engine/render/Renderer.h"
#include "support/TestSupport.h"

// Tests of drawing: a bundle "art" of their own, and the colour of the screen at a point.
class RenderFixture : public testing::Test {
 protected:
  static constexpr Pixel kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kBackground = 0xfffff6e3;

  static void AddArt(const std::string& file, const std::string& bytes) {
    WriteFileAtomically(Host::DataDir() / "content/art" / file, bytes);
    Content::SetRoots({Host::DataDir() / "content"});
  }

  static Ref<Node> Build(const std::string& xml) { return Template::Parse("Test", xml).Instantiate(); }

  // In UI units from the middle of the screen, y up.
  static Pixel ColorAt(float x, float y) {
    const Bitmap picture = Renderer::Capture();
    return picture.At(picture.Width() / 2 + x, picture.Height() / 2 - y);
  }
};
