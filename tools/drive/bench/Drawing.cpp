#include <optional>

#include "drive/bench/Benchmark.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"

Benchmark::DrawFigures Benchmark::MeasureDrawing(Driver& driver, int width, int height, const FrameRunner& run,
                                                 int firstFrames, int frames, int bareFrames) {
  std::optional<Window> window;
  if (HasDisplay()) window.emplace("Sunny Trails", width, height);
  Bitmap picture(width, height);
  if (window) {
    const PixelRect area = window->Area();
    picture = Bitmap(area.right - area.left, area.bottom - area.top);
  }
  std::vector<double> drawn, presented;
  std::vector<PixelRect> changed;
  // As the game's window does: what has not changed is neither drawn nor presented again.
  const auto frame = [&] {
    driver.Step();
    bool any = false;
    drawn.push_back(MillisecondsOf([&] { any = Renderer::Draw(picture, Renderer::Purpose::Moving, &changed); }));
    presented.push_back(MillisecondsOf([&] {
      if (window && any) window->Present(picture, changed);
    }));
  };
  const auto sums = [&] {
    std::vector<double> whole(drawn.size());
    for (size_t i = 0; i < whole.size(); ++i) whole[i] = drawn[i] + presented[i];
    drawn.clear();
    presented.clear();
    return whole;
  };
  DrawFigures figures;
  run(firstFrames, frame);
  figures.first = sums();
  run(frames, frame);
  figures.presented = presented;
  figures.whole = sums();

  // On a picture of its own, which the renderer cannot have drawn the same before.
  std::vector<Compositor::BlendCopy> blends;
  Bitmap recorded(picture.Width(), picture.Height());
  Compositor::RecordBlends(&recorded, &blends);
  Renderer::Draw(recorded, Renderer::Purpose::Moving);
  Compositor::RecordBlends(nullptr, nullptr);
  figures.bare = BareLoop::Draw(blends, picture, window ? &*window : nullptr, bareFrames);
  figures.blends = blends.size();
  if (!window) LogWarning("No display: drawing was measured without presenting.");
  return figures;
}
