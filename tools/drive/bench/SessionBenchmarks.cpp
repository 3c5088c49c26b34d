// A long sitting, and coming back after it.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/GameMgr.h"
#include "drive/AdvancedGame.h"
#include "drive/NewGame.h"
#include "drive/TempFolder.h"
#include "drive/bench/Benchmark.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/screens/PopMgr.h"

namespace {

constexpr double kHourSeconds = 3600;
constexpr int kFramesPerPicture = 20, kPicturesPerMove = 6;
constexpr double kKilobytesPerMegabyte = 1024;
constexpr double kBytesPerMegabyte = 1024 * 1024;
constexpr int kIdleSeconds = 20, kQuickIdleSeconds = 2, kStartUpSeconds = 10;

// What this process has handed to write calls so far: the saves, their files and the logs.
double BytesWritten() {
  std::ifstream io("/proc/self/io");
  std::string name;
  double bytes = 0;
  while (io >> name >> bytes) {
    if (name == "wchar:") return bytes;
  }
  return 0;
}

// The processor seconds of another process, its threads included.
double CpuSecondsOf(pid_t process) {
  std::ifstream stat(fmt::format("/proc/{}/stat", process));
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double user = 0, system = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) user = std::stod(field);
    if (i == 15) system = std::stod(field);
  }
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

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

// From the agency at the end of the game, with every feature open and the first cup won. Gives the megabytes handed to
// write calls in an hour of it.
double PlayAnHour(Driver& driver, bool quick) {
  Benchmark::LeaveAgency(driver);
  const double startBytes = BytesWritten(), startSeconds = Host::RealSeconds();
  for (const double end = Host::RealSeconds() + (quick ? 0 : kHourSeconds); Host::RealSeconds() < end;) {
    Visit(driver, EGameView::View_Main, {"FBtn_Flyer", "FBtn_Mission", "FBtn_Flyer", "FBtn_Shop", "FBtn_Phone"});
    Visit(driver, EGameView::View_Hall, {"FBtn_ViewEquip", "FBtn_Speed", "FBtn_Ass", "FBtn_TravelLv"});
    BaseSceneNode::FocusView(EGameView::View_Main);
    driver.TryTap("FBtn_Spot");
    Visit(driver, EGameView::View_WordMap,
          {"FBtn_Tourney", "FBtn_TourGuide", "FBtn_BusTourGroup", "FBtn_SpotService", "FBtn_TGDispatch"});
  }
  const double hours = (Host::RealSeconds() - startSeconds) / kHourSeconds;
  return hours > 0 ? (BytesWritten() - startBytes) / kBytesPerMegabyte / hours : 0;
}

}  // namespace

void Benchmark::LeaveAgency(Driver& driver) {
  StartAdvancedGame(driver);
  WinFirstCup();
  Watch(driver);
}

void Benchmark::Memory(Driver& driver, bool quick) {
  const double disk = PlayAnHour(driver, quick);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Report("peak_mb", usage.ru_maxrss / kKilobytesPerMegabyte);
  Report("disk_mb_per_hour", disk);
}

void Benchmark::Disk(Driver& driver, bool quick) { Report("disk_mb_per_hour", PlayAnHour(driver, quick)); }

// The logo and the curtain pass on virtual time, undrawn, which costs next to nothing.
void Benchmark::Start(Driver& driver, bool) {
  ReachTitle(driver);
  DrawFrame();
  driver.Tap("Window_Start/Start");
  driver.Until([] { return GameMgr::IsGameInied; });
  DrawFrame();
  Report("start_ms", CpuMilliseconds());
}

namespace {

// The processor share of the real program in a window that nobody touches, after it has started.
double IdleShare(const std::filesystem::path& data, bool quick) {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sunny-trails";
  const std::string seed = std::to_string(Host::Options().seed.value_or(1));
  std::fflush(nullptr);
  const pid_t game = fork();
  if (game == 0) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execl(program.c_str(), "sunny-trails", "--data-dir", data.c_str(), "--seed", seed.c_str(), nullptr);
    _exit(127);
  }
  if (game < 0) throw DriveFailure("cannot start the game");
  std::this_thread::sleep_for(std::chrono::seconds(quick ? 1 : kStartUpSeconds));
  const auto start = std::chrono::steady_clock::now();
  const double before = CpuSecondsOf(game);
  std::this_thread::sleep_for(std::chrono::seconds(quick ? kQuickIdleSeconds : kIdleSeconds));
  const double used = CpuSecondsOf(game);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  kill(game, SIGTERM);
  int status = 0;
  waitpid(game, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw DriveFailure("the game in a window ended badly");
  return 100 * (used - before) / seconds;
}

}  // namespace

// On a display of its own, as large as a common desktop. On a new data folder the window shows the question of consent,
// where nothing moves; on the save that `memory` left, the title, where people walk and a plane flies.
void Benchmark::Idle(Driver&, bool quick) {
  const VirtualDisplay display("1920x1080x24");  // A common desktop, whose window is 547 x 972.
  if (!Benchmark::HasDisplay()) {
    LogWarning("No display: a window left alone cannot be measured.");
    return;
  }
  const TempFolder fresh;
  Report("idle_cpu_pct", IdleShare(fresh.Path(), quick));
  Report("idle_cpu_pct_moving", IdleShare(Host::DataDir(), quick));
}
