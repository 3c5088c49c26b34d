// How long the gallery's popups take to open.

#include <time.h>

#include <fstream>

#include "drive/ChildProcess.h"
#include "drive/TempFolder.h"
#include "drive/bench/Benchmark.h"
#include "drive/gallery/Gallery.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/Font.h"
#include "ui/screens/PopMgr.h"

namespace {

constexpr double kSettleSeconds = 1;
constexpr int kRounds = 6;

double OpeningWallClock() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Times the frames in which a popup opens, together with whatever ran since the frame before: by the wall clock, as
// the frame is drawn on several threads, and in processor time. The first time, it also keeps the blends of the
// picture that the frame drew, for the bare loop.
struct OpeningWatch {
  void EndFrame() {
    const int popups = PopMgr::Instance()->GetNowActivePopAmount();
    const double wall = OpeningWallClock(), processor = Benchmark::CpuMilliseconds();
    if (popups > openPopups && wall - frameEnd > slowest) {
      slowest = wall - frameEnd;
      slowestProcessor = processor - frameProcessor;
      if (keepBlends) {
        blends.clear();
        Bitmap recorded(kWidth, kHeight);
        Compositor::RecordBlends(&recorded, &blends);
        Renderer::Draw(recorded, Renderer::Purpose::Moving);
        Compositor::RecordBlends(nullptr, nullptr);
      }
    }
    openPopups = popups;
    frameEnd = OpeningWallClock();
    frameProcessor = Benchmark::CpuMilliseconds();
  }

  static constexpr int kWidth = 540, kHeight = 960;  // As Benchmark::DrawFrame draws.
  bool keepBlends = false;
  int openPopups = 0;
  double frameEnd = OpeningWallClock(), frameProcessor = Benchmark::CpuMilliseconds();
  double slowest = 0, slowestProcessor = 0;
  std::vector<Compositor::BlendCopy> blends;
} g_Watch;

struct Opening {
  double cold = 0;  // The first time, when nothing of the popup is rasterised or loaded yet.
  double coldProcessor = 0;
  double bare = 0;  // The bare loop's copies of the blends of that first frame.
  double warm = 0;  // The median of the rounds after the first; none where an entry cannot be staged twice.
};

constexpr int kOpeningBareFrames = 60;

// Every frame is drawn, as in a window. Zeros when the entry opens no popup.
Opening TimeOpening(const GalleryEntry& entry, Driver& driver) {
  const FrameStep draw(FramePhase::Render, &Benchmark::DrawFrame);
  const FrameStep watch(FramePhase::Background, [] { g_Watch.EndFrame(); });
  std::vector<double> times;
  Opening opening;
  // The screen beneath has been on view for a while when a player opens a popup: its art is rasterised already.
  driver.Wait(kSettleSeconds);
  for (int round = 0; round < kRounds; ++round) {
    g_Watch = {.keepBlends = round == 0};
    try {
      entry.stage(driver);
      driver.Wait(kSettleSeconds);
    } catch (const std::exception&) {
      if (round == 0) throw;
      break;
    }
    if (g_Watch.slowest == 0) break;
    times.push_back(g_Watch.slowest);
    if (round == 0) {
      opening.coldProcessor = g_Watch.slowestProcessor;
      Bitmap picture(OpeningWatch::kWidth, OpeningWatch::kHeight);
      opening.bare = BareLoop::Draw(g_Watch.blends, picture, nullptr, kOpeningBareFrames).mean;
    }
    PopMgr::Instance()->CloseAll();
    driver.Wait(kSettleSeconds);
  }
  if (times.empty()) return {};
  opening.cold = times.front();
  times.erase(times.begin());
  std::ranges::sort(times);
  if (!times.empty()) opening.warm = times[times.size() / 2];
  return opening;
}

}  // namespace

void Benchmark::Popups(Driver& driver, bool quick) {
  EnterGalleryState(driver);
  // As the game does at start, so that no popup is the first to open a font, in each of the processes forked below.
  if (const std::string missing = Font::DescribeMissing(); !missing.empty()) throw DriveFailure(missing);
  const TempFolder scratch;
  const std::filesystem::path resultFile = scratch.Path() / "milliseconds.txt";
  Opening slowest;
  double slowestWarm = 0;
  for (const GalleryEntry* entry : GalleryEntry::All()) {
    if (!entry->name.starts_with("Pop_")) continue;  // The others show windows, or sheets of samples.
    const ChildResult result = RunInChildProcess([&] {
      const Opening opening = TimeOpening(*entry, driver);
      std::ofstream(resultFile) << opening.cold << ' ' << opening.coldProcessor << ' ' << opening.bare << ' '
                                << opening.warm;
      return 0;
    });
    Opening opening;
    if (!result.Succeeded() ||
        !(std::ifstream(resultFile) >> opening.cold >> opening.coldProcessor >> opening.bare >> opening.warm)) {
      throw DriveFailure(entry->name);
    }
    if (opening.cold == 0) continue;
    const std::string warm = opening.warm > 0 ? fmt::format("{:.2f} ms warm", opening.warm) : "staged once";
    LogInfo(fmt::format("{} opens in {:.2f} ms cold ({:.2f} ms of processor time, bare {:.2f}), {}", entry->name,
                        opening.cold, opening.coldProcessor, opening.bare, warm));
    if (opening.cold > slowest.cold) slowest = opening;
    slowestWarm = std::max(slowestWarm, opening.warm);
    if (quick) break;
  }
  Report("popup_open_ms", slowest.cold, slowest.bare);
  Report("popup_open_cpu_ms", slowest.coldProcessor, slowest.bare);
  Report("popup_open_warm_ms", slowestWarm);
}
