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

// The median of the rounds after the first, which fills the caches. That one stands, as an upper bound, where an entry
// cannot be staged twice. 0 when the entry opens no popup.
double TimeOpening(const GalleryEntry& entry, Driver& driver) {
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
  if (times.size() > 1) times.erase(times.begin());
  std::ranges::sort(times);
  return times.empty() ? 0 : times[times.size() / 2];
}

}  // namespace

void Benchmark::Popups(Driver& driver, bool quick) {
  EnterGalleryState(driver);
  const TempFolder scratch;
  const std::filesystem::path resultFile = scratch.Path() / "milliseconds.txt";
  double slowest = 0;
  for (const GalleryEntry* entry : GalleryEntry::All()) {
    if (!entry->name.starts_with("Pop_")) continue;  // The others show windows, or sheets of samples.
    const ChildResult result = RunInChildProcess([&] {
      std::ofstream(resultFile) << TimeOpening(*entry, driver);
      return 0;
    });
    double milliseconds = 0;
    if (!result.Succeeded() || !(std::ifstream(resultFile) >> milliseconds)) throw DriveFailure(entry->name);
    if (milliseconds == 0) continue;
    LogInfo(fmt::format("{} opens in {:.2f} ms", entry->name, milliseconds));
    slowest = std::max(slowest, milliseconds);
    if (quick) break;
  }
  Report("popup_open_ms", slowest);
}
