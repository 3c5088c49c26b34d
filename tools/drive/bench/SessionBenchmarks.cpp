// A long sitting, and coming back after it.

#include <sys/resource.h>

#include "app/GameMgr.h"
#include "drive/AdvancedGame.h"
#include "drive/NewGame.h"
#include "drive/bench/Benchmark.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/screens/PopMgr.h"

namespace {

constexpr double kHourSeconds = 3600;
constexpr int kFramesPerPicture = 20, kPicturesPerMove = 6;
constexpr double kKilobytesPerMegabyte = 1024;

void Watch(Driver& driver) {
  for (int picture = 0; picture < kPicturesPerMove; ++picture) {
    driver.Step(kFramesPerPicture);
    Benchmark::DrawFrame();
  }
}

void Visit(Driver& driver, EGameView view, const std::vector<std::string>& buttons) {
  BaseSceneNode::FocusView(view);
  for (const std::string& button : buttons) {
    Watch(driver);
    driver.TryTap(button);
    Watch(driver);
    PopMgr::Instance()->CloseAll();
  }
}

}  // namespace

void Benchmark::Memory(Driver& driver, bool quick) {
  StartAdvancedGame(driver);
  Watch(driver);
  for (const double end = Host::RealSeconds() + (quick ? 0 : kHourSeconds); Host::RealSeconds() < end;) {
    Visit(driver, EGameView::View_Main, {"FBtn_Flyer", "FBtn_Mission", "FBtn_Flyer", "FBtn_Shop", "FBtn_Phone"});
    Visit(driver, EGameView::View_Hall, {"FBtn_ViewEquip", "FBtn_Speed", "FBtn_Ass", "FBtn_TravelLv"});
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Report("peak_mb", usage.ru_maxrss / kKilobytesPerMegabyte);
}

// The logo and the curtain pass on virtual time, undrawn, which costs next to nothing.
void Benchmark::Start(Driver& driver, bool) {
  ReachTitle(driver);
  DrawFrame();
  driver.Tap("Window_Start/Start");
  driver.Until([] { return GameMgr::IsGameInied; });
  DrawFrame();
  Report("start_ms", CpuMilliseconds());
}
