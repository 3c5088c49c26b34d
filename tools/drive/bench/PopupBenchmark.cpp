// How long the gallery's popups take to open.

#include <fstream>

#include "drive/ChildProcess.h"
#include "drive/TempFolder.h"
#include "drive/bench/Benchmark.h"
#include "drive/gallery/Gallery.h"
#include "ui/screens/PopMgr.h"

namespace {

constexpr double kSettleSeconds = 1;
constexpr int kRounds = 6;

// Times the frames in which a popup opens, together with whatever ran since the frame before.
struct OpeningWatch {
  void EndFrame() {
    const int popups = PopMgr::Instance()->GetNowActivePopAmount();
    const double now = Benchmark::CpuMilliseconds();
    if (popups > openPopups) slowest = std::max(slowest, now - frameEnd);
    openPopups = popups;
    frameEnd = now;
  }

  int openPopups = 0;
  double frameEnd = Benchmark::CpuMilliseconds();
  double slowest = 0;
} g_Watch;

struct Opening {
  double cold = 0;  // The first time, when nothing of the popup is rasterised or loaded yet.
  double warm = 0;  // The median of the rounds after the first; the first, where an entry cannot be staged twice.
};

// Every frame is drawn, as in a window. Zeros when the entry opens no popup.
Opening TimeOpening(const GalleryEntry& entry, Driver& driver) {
  const FrameStep draw(FramePhase::Render, &Benchmark::DrawFrame);
  const FrameStep watch(FramePhase::Background, [] { g_Watch.EndFrame(); });
  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round) {
    g_Watch = {};
    try {
      entry.stage(driver);
      driver.Wait(kSettleSeconds);
    } catch (const std::exception&) {
      if (round == 0) throw;
      break;
    }
    if (g_Watch.slowest == 0) break;
    times.push_back(g_Watch.slowest);
    PopMgr::Instance()->CloseAll();
    driver.Wait(kSettleSeconds);
  }
  if (times.empty()) return {};
  const double cold = times.front();
  if (times.size() > 1) times.erase(times.begin());
  std::ranges::sort(times);
  return {cold, times[times.size() / 2]};
}

}  // namespace

void Benchmark::Popups(Driver& driver, bool quick) {
  EnterGalleryState(driver);
  const TempFolder scratch;
  const std::filesystem::path resultFile = scratch.Path() / "milliseconds.txt";
  Opening slowest;
  for (const GalleryEntry* entry : GalleryEntry::All()) {
    if (!entry->name.starts_with("Pop_")) continue;  // The others show windows, or sheets of samples.
    const ChildResult result = RunInChildProcess([&] {
      const Opening opening = TimeOpening(*entry, driver);
      std::ofstream(resultFile) << opening.cold << ' ' << opening.warm;
      return 0;
    });
    Opening opening;
    if (!result.Succeeded() || !(std::ifstream(resultFile) >> opening.cold >> opening.warm)) {
      throw DriveFailure(entry->name);
    }
    if (opening.cold == 0) continue;
    LogInfo(fmt::format("{} opens in {:.2f} ms cold, {:.2f} ms warm", entry->name, opening.cold, opening.warm));
    slowest.cold = std::max(slowest.cold, opening.cold);
    slowest.warm = std::max(slowest.warm, opening.warm);
    if (quick) break;
  }
  Report("popup_open_ms", slowest.cold);
  Report("popup_open_warm_ms", slowest.warm);
}
