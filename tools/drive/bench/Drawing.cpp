/*
 * Times a scene by stepping the driver, drawing into a bitmap and presenting what changed, all in
 * one lambda that the caller's runner repeats. The runner is called twice, and the lists the
 * lambda fills are emptied in between, so the first frames stay out of the later figures. Then one
 * more draw is recorded as blends, which the bare loops repeat for comparison.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "drive/bench/Benchmark.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"

Benchmark::DrawFigures Benchmark::MeasureDrawing(Driver& driver, int width, int height, const FrameRunner& run,
                                                 int firstFrames, int frames, int bareFrames) {
  std::optional<Window> window;
  if (HasDisplay()) window.emplace("Sunny Trails", width, height);
  Bitmap picture(width, height);
  // The window's own area sets the picture's size, which may differ from the size asked for; the
  // drawn share and the bare loops go by the picture.
  if (window) {
    const PixelRect area = window->Area();
    picture = Bitmap(area.right - area.left, area.bottom - area.top);
  }
  std::vector<double> whole, presented, processor, update, updateOnMain;
  std::vector<BareLoop::FrameAreas> areas;
  // As the game's window does: what has not changed is neither drawn nor presented again.
  const auto frame = [&] {
    const double mainBefore = MainThreadCpuMilliseconds();
    update.push_back(SpentOn([&] { driver.Step(); }).processor);
    updateOnMain.push_back(MainThreadCpuMilliseconds() - mainBefore);
    bool any = false;
    double presenting = 0;
    BareLoop::FrameAreas& these = areas.emplace_back();
    const Spent spent = SpentOn([&] {
      any = Renderer::Draw(picture, Renderer::Purpose::Moving, &these.presented, &these.drawn);
      // Nested in the outer timing, so whole and processor include presenting; it stays near zero
      // when nothing changed or there is no window.
      presenting = SpentOn([&] {
                     if (window && any) window->Present(picture, these.presented);
                   }).wall;
    });
    whole.push_back(spent.wall);
    presented.push_back(presenting);
    processor.push_back(spent.processor);
  };
  DrawFigures figures;
  run(firstFrames, frame);
  figures.first = std::exchange(whole, {});
  presented.clear();
  processor.clear();
  update.clear();
  updateOnMain.clear();
  areas.clear();
  run(frames, frame);
  figures.presented = presented;
  figures.whole = whole;
  figures.processor = processor;
  figures.update = update;
  figures.updateOnMain = updateOnMain;
  for (const BareLoop::FrameAreas& drawn : areas) {
    for (const PixelRect& area : drawn.drawn)
      figures.drawnShare += static_cast<double>(area.right - area.left) * (area.bottom - area.top);
  }
  // Half the picture drawn in one of two frames gives 0.5 / 2 = 0.25. Areas that overlap count
  // twice, and the max avoids dividing by zero when no frame ran.
  figures.drawnShare = figures.drawnShare / std::max<size_t>(1, areas.size()) /
                       (static_cast<double>(picture.Width()) * picture.Height());

  // On a picture of its own, which the renderer cannot have drawn the same before.
  std::vector<Compositor::BlendCopy> blends;
  Bitmap recorded(picture.Width(), picture.Height());
  Compositor::RecordBlends(&recorded, &blends);
  Renderer::Draw(recorded, Renderer::Purpose::Moving);
  // Ends the recording before the bare loops run and while both locals it points to still exist.
  Compositor::RecordBlends(nullptr, nullptr);
  figures.bare = BareLoop::DrawAreas(blends, picture, window ? &*window : nullptr, areas, bareFrames);
  figures.bareWhole = BareLoop::Draw(blends, picture, window ? &*window : nullptr, bareFrames);
  figures.blends = blends.size();
  if (!window) LogWarning("No display: drawing was measured without presenting.");
  return figures;
}
