// What a frame costs in a fully built agency with a crowd in it.

#include <numeric>

#include "app/GameFactoryMgr.h"
#include "characters/factories/AssistantFactory.h"
#include "characters/factories/CustomerFactory.h"
#include "data/GameDataMgr.h"
#include "data/save/GameDataSaveHelper.h"
#include "drive/AdvancedGame.h"
#include "drive/NewGame.h"
#include "drive/bench/Benchmark.h"
#include "hall/model/CustomerCfgs.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/screens/PopMgr.h"

namespace {

constexpr int kWarmUpFrames = 30 * 60, kLogicFrames = 120 * 60, kDrawnFrames = 10 * 60, kQuickFrames = 5;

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
      GameDataSaveHelper::Flush();  // In a window a worker does the writing; a frame only queues the texts.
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

  void TopUp() {
    const auto& customers = GameFactoryMgr::CustomerFactory;
    for (size_t count = Count(); count < m_Size; ++count) {
      const std::string id = GameDataMgr::CustomerCfgs()->RandomGetAMeetComeCondCus()->ID;
      if (customers->GetTargetViewCus(EGameView::View_Hall).size() < m_Size / 2) {
        customers->SpawnTravelCus_Hall(id, {}, ECusSource::None, true);
      } else {
        customers->SpawnWanderCus_Main(id, {}, ECusSource::None, true);
      }
    }
  }

  size_t m_Size;
};

double Mean(const std::vector<double>& times) { return std::reduce(times.begin(), times.end()) / times.size(); }

double Percentile99(std::vector<double> times) {
  std::ranges::sort(times);
  return times.at(times.size() * 99 / 100);
}

std::vector<double> TimeLogic(Driver& driver, size_t characters, bool quick) {
  return Crowd(driver, characters, quick).Time(quick ? kQuickFrames : kLogicFrames, [&] { driver.Step(); });
}

}  // namespace

void Benchmark::Logic100(Driver& driver, bool quick) {
  const std::vector<double> times = TimeLogic(driver, 100, quick);
  Report("logic_ms_100", Mean(times));
  Report("logic_p99_ms_100", Percentile99(times));
}

void Benchmark::Logic400(Driver& driver, bool quick) { Report("logic_ms_400", Mean(TimeLogic(driver, 400, quick))); }

void Benchmark::Draw(Driver& driver, bool quick) {
  std::vector<double> times;
  Crowd(driver, 100, quick).Time(quick ? kQuickFrames : kDrawnFrames, [&] {
    driver.Step();
    times.push_back(MillisecondsOf(&DrawFrame));
  });
  Report("draw_ms", Mean(times));
  if (!quick) driver.Shot("bench-hall");
}
