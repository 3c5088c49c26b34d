// What a frame costs in a fully built agency with a crowd in it.

#include <cstdlib>
#include <numeric>
#include <optional>

#include "characters/factories/AssistantFactory.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "data/GameDataMgr.h"
#include "data/save/GameDataSaveHelper.h"
#include "drive/AdvancedGame.h"
#include "drive/NewGame.h"
#include "drive/bench/BareLoop.h"
#include "drive/bench/Benchmark.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "hall/model/CustomerCfgs.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/screens/PopMgr.h"

namespace {

constexpr int kWarmUpFrames = 30 * 60, kLogicFrames = 120 * 60, kDrawnFrames = 10 * 60, kQuickFrames = 5;
constexpr size_t kFramesToFill = 100;  // For the crowd to come in full from empty.
constexpr int kFirstFrames = 10;       // Those of a scene that has not been drawn before.
constexpr int kBareFrames = 600;
constexpr int kNormalWidth = 540, kNormalHeight = 960;

// Keeps the number of characters up: half of them customers in the hall, the rest staff and strollers on the street.
class Crowd {
 public:
  Crowd(Driver& driver, size_t size, bool quick) : m_Size(size) {
    StartAdvancedGame(driver);
    SkipIntroductions();
    BaseSceneNode::FocusView(EGameView::View_Hall);
    Time(quick ? kQuickFrames : kWarmUpFrames, [&] { driver.Step(); });
  }

  // The milliseconds of each run of `frame`, which includes making those who replace the ones that left.
  std::vector<double> Time(int frames, const std::function<void()>& frame) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
      PopMgr::Instance()->CloseAll();
      // The save passes run inside the frames, every 800 ms as in a window, where a worker costs the same processor.
      times.push_back(Benchmark::MillisecondsOf([&] {
        TopUp();
        frame();
      }));
    }
    return times;
  }

 private:
  static size_t Count() {
    return GameFactoryMgr::CustomerFactory->allCusGroupD.size() +
           GameFactoryMgr::AssistantFactory->allAssistantGroupD.size();
  }

  // A few at a time, as people arrive in the game: a crowd made in one frame would also leave in one, and every such
  // frame would then cost as much as making and dropping half the crowd.
  void TopUp() {
    const auto& customers = GameFactoryMgr::CustomerFactory;
    const size_t count = Count(), arrivals = std::min(m_Size - std::min(count, m_Size), ArrivalsPerFrame());
    if (arrivals == 0) return;  // Counting the hall would cost as much as a small crowd's frame.
    size_t inHall = customers->GetTargetViewCus(EGameView::View_Hall).size();
    for (size_t i = 0; i < arrivals; ++i) {
      const std::string id = GameDataMgr::CustomerCfgs()->RandomGetAMeetComeCondCus()->ID;
      if (inHall < m_Size / 2) {
        customers->SpawnTravelCus_Hall(id, {}, ECusSource::None, true);
        ++inHall;
      } else {
        customers->SpawnWanderCus_Main(id, {}, ECusSource::None, true);
      }
    }
  }

  size_t ArrivalsPerFrame() const { return std::max<size_t>(1, m_Size / kFramesToFill); }

  size_t m_Size;
};

double Mean(const std::vector<double>& times) { return std::reduce(times.begin(), times.end()) / times.size(); }

double Percentile99(std::vector<double> times) {
  std::ranges::sort(times);
  return times.at(times.size() * 99 / 100);
}

double Worst(const std::vector<double>& times) { return std::ranges::max(times); }

void ReportLogic(Driver& driver, int characters, bool quick) {
  const std::vector<double> times =
      Crowd(driver, characters, quick).Time(quick ? kQuickFrames : kLogicFrames, [&] { driver.Step(); });
  const BareLoop::Times bare = BareLoop::Logic(characters, quick ? kQuickFrames : kLogicFrames);
  const std::string crowd = std::to_string(characters);
  Benchmark::Report("logic_ms_" + crowd, Mean(times), bare.mean);
  Benchmark::Report("logic_p99_ms_" + crowd, Percentile99(times), bare.p99);
  Benchmark::Report("logic_worst_ms_" + crowd, Worst(times), bare.worst);
}

// The hall of the 100 characters, drawn at that size and presented in a window of it where there is a display. The
// first frames find nothing rasterised yet.
void ReportDrawing(Driver& driver, bool quick, int width, int height, const std::string& suffix) {
  Crowd crowd(driver, 100, quick);
  const Benchmark::DrawFigures drawn = Benchmark::MeasureDrawing(
      driver, width, height, [&](int frames, const std::function<void()>& frame) { crowd.Time(frames, frame); },
      quick ? 1 : kFirstFrames, quick ? kQuickFrames : kDrawnFrames, quick ? kQuickFrames : kBareFrames);
  Benchmark::Report("draw_cpu_ms" + suffix, Mean(drawn.processor), drawn.bare.processor);
  Benchmark::Report("draw_ms" + suffix, Mean(drawn.whole), drawn.bare.mean);
  Benchmark::Report("draw_p99_ms" + suffix, Percentile99(drawn.whole), drawn.bare.p99);
  Benchmark::Report("draw_first_ms" + suffix, Worst(drawn.first), drawn.bareWhole.worst);
  Benchmark::Report("draw_whole_bare_cpu_ms" + suffix, drawn.bareWhole.processor);
  Benchmark::Report("present_ms" + suffix, Mean(drawn.presented));
  Benchmark::Report("draw_blends" + suffix, static_cast<double>(drawn.blends));
  Benchmark::Report("draw_area_pct" + suffix, 100 * drawn.drawnShare);
  // The update of a drawn frame, beside the bare loop of logic_ms_100.
  const BareLoop::Times bare = BareLoop::Logic(100, quick ? kQuickFrames : kDrawnFrames);
  Benchmark::Report("draw_update_cpu_ms" + suffix, Mean(drawn.update), bare.mean);
  Benchmark::Report("draw_update_main_ms" + suffix, Mean(drawn.updateOnMain), bare.mean);
}

}  // namespace

void Benchmark::Logic100(Driver& driver, bool quick) { ReportLogic(driver, 100, quick); }
void Benchmark::Logic400(Driver& driver, bool quick) { ReportLogic(driver, 400, quick); }
void Benchmark::Logic1600(Driver& driver, bool quick) { ReportLogic(driver, 1600, quick); }

void Benchmark::Draw(Driver& driver, bool quick) {
  ReportDrawing(driver, quick, kNormalWidth, kNormalHeight, "");
  if (!quick) driver.Shot("bench-hall");
}

void Benchmark::DrawHighDensity(Driver& driver, bool quick) {
  ReportDrawing(driver, quick, 2 * kNormalWidth, 2 * kNormalHeight, "_high_density");
}
