// A long sitting, and coming back after it.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "app/GameMgr.h"
#include "drive/AdvancedGame.h"
#include "drive/NewGame.h"
#include "drive/ScreenProbe.h"
#include "drive/TapTarget.h"
#include "drive/TempFolder.h"
#include "drive/bench/Benchmark.h"
#include "engine/host/MainLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/raster/Compositor.h"
#include "engine/render/raster/RasterCache.h"
#include "progression/model/NewsTabloidCfgs.h"
#include "progression/screens/Pop_News.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/hud/WorldMapButtons.h"

// The thread-caching allocator's count of what the program holds; absent without it.
extern "C" int MallocExtension_GetNumericProperty(const char* property, size_t* value) __attribute__((weak));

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

// What this process holds in memory now, in megabytes.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double size = 0, resident = 0;
  statm >> size >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

// The most that this process has held in memory so far, in megabytes.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / kKilobytesPerMegabyte;
}

// What the program holds on the heap, without what the allocator keeps free for it; 0 where that is not known.
double HeapMegabytes() {
  size_t bytes = 0;
  if (MallocExtension_GetNumericProperty) {
    MallocExtension_GetNumericProperty("generic.current_allocated_bytes", &bytes);
  }
  return static_cast<double>(bytes) / kBytesPerMegabyte;
}

// Where the resident memory lies, for `--verbose`: the mappings' resident megabytes by kind, the largest files, and
// what the allocator keeps free beside what it hands out.
void LogWhereMemoryLies(int hour) {
  std::ifstream smaps("/proc/self/smaps");
  std::map<std::string, double> kinds, files;
  std::string line, kind;
  while (std::getline(smaps, line)) {
    if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      std::istringstream fields(line);
      std::string range, perms, offset, device, inode, path;
      fields >> range >> perms >> offset >> device >> inode;
      std::getline(fields >> std::ws, path);
      kind = path.empty()            ? (perms.starts_with("rw") ? "anonymous" : "anonymous-other")
             : path.starts_with("[") ? path
                                     : "file";
      if (kind == "file") kind += ":" + path;
    } else if (line.starts_with("Rss:")) {
      const double megabytes = std::stod(line.substr(4)) / kKilobytesPerMegabyte;
      if (kind.starts_with("file:")) {
        files[kind.substr(5)] += megabytes;
        kinds["file"] += megabytes;
      } else {
        kinds[kind] += megabytes;
      }
    }
  }
  std::string text = fmt::format("hour {} resident by kind:", hour);
  for (const auto& [name, megabytes] : kinds) text += fmt::format(" {} {:.1f}", name, megabytes);
  std::vector<std::pair<double, std::string>> largest;
  for (const auto& [name, megabytes] : files) largest.emplace_back(megabytes, name);
  std::ranges::sort(largest, std::greater{});
  largest.resize(std::min<size_t>(largest.size(), 5));
  text += "; files:";
  for (const auto& [megabytes, name] : largest) text += fmt::format(" {} {:.1f}", name, megabytes);
  if (MallocExtension_GetNumericProperty) {
    text += "; allocator:";
    for (const char* property : {"generic.heap_size", "generic.current_allocated_bytes", "tcmalloc.pageheap_free_bytes",
                                 "tcmalloc.pageheap_unmapped_bytes", "tcmalloc.current_total_thread_cache_bytes",
                                 "tcmalloc.central_cache_free_bytes", "tcmalloc.transfer_cache_free_bytes",
                                 "tcmalloc.thread_cache_free_bytes"}) {
      size_t bytes = 0;
      if (MallocExtension_GetNumericProperty(property, &bytes)) {
        text += fmt::format(" {} {:.1f}", std::string_view(property).substr(std::string_view(property).find('.') + 1),
                            static_cast<double>(bytes) / kBytesPerMegabyte);
      }
    }
  }
  std::ifstream status("/proc/self/status");
  while (std::getline(status, line)) {
    if (line.starts_with("Threads:")) text += "; threads " + line.substr(8);
  }
  LogInfo(text);
}

// At the end of each hour: the resident memory, what the program held on the heap of it, and what the raster cache
// held of that.
struct HourMemory {
  double resident = 0, heap = 0, rasters = 0;
};

// From the agency at the end of the game, with every feature open and the first cup won, for that many hours. Gives
// the megabytes handed to write calls an hour, and the memory at the end of each hour.

double PlayHours(Driver& driver, double hours, bool quick, std::vector<HourMemory>* eachHour = nullptr) {
  Benchmark::LeaveAgency(driver);
  const double startBytes = BytesWritten(), startSeconds = Host::RealSeconds();
  double nextHour = startSeconds + kHourSeconds;
  for (const double end = Host::RealSeconds() + (quick ? 0 : hours * kHourSeconds); Host::RealSeconds() < end;) {
    Visit(driver, EGameView::View_Main, {"FBtn_Flyer", "FBtn_Mission", "FBtn_Flyer", "FBtn_Shop", "FBtn_Phone"});
    Visit(driver, EGameView::View_Hall, {"FBtn_ViewEquip", "FBtn_Speed", "FBtn_Ass", "FBtn_TravelLv"});
    BaseSceneNode::FocusView(EGameView::View_Main);
    driver.TryTap("FBtn_Spot");
    Visit(driver, EGameView::View_WordMap,
          {"FBtn_Tourney", "FBtn_TourGuide", "FBtn_BusTourGroup", "FBtn_SpotService", "FBtn_TGDispatch"});
    if (eachHour && Host::RealSeconds() >= nextHour) {
      eachHour->push_back({ResidentMegabytes(), HeapMegabytes(), RasterCache::Shared().Bytes() / kBytesPerMegabyte});
      LogWhereMemoryLies(static_cast<int>(eachHour->size()));
      nextHour += kHourSeconds;
    }
  }
  const double played = (Host::RealSeconds() - startSeconds) / kHourSeconds;
  return played > 0 ? (BytesWritten() - startBytes) / kBytesPerMegabyte / played : 0;
}

}  // namespace

void Benchmark::LeaveAgency(Driver& driver) {
  StartAdvancedGame(driver);
  WinFirstCup();
  Watch(driver);
}

void Benchmark::LeaveKnownAgency(Driver& driver) {
  LeaveAgency(driver);
  SkipIntroductions();
  Watch(driver);
}

void Benchmark::Memory(Driver& driver, bool quick) {
  std::vector<HourMemory> hours;
  const double disk = PlayHours(driver, memoryHours, quick, &hours);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Report("peak_mb", usage.ru_maxrss / kKilobytesPerMegabyte);
  Report("disk_mb_per_hour", disk);
  for (size_t hour = 0; hour < hours.size(); ++hour) {
    Report(fmt::format("rss_mb_hour_{}", hour + 1), hours[hour].resident);
    Report(fmt::format("heap_mb_hour_{}", hour + 1), hours[hour].heap);
    Report(fmt::format("raster_cache_mb_hour_{}", hour + 1), hours[hour].rasters);
  }
}

void Benchmark::Disk(Driver& driver, bool quick) { Report("disk_mb_per_hour", PlayHours(driver, 1, quick)); }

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

// The game as a player starts it: in a real window on real time, on the late save with every customer met, from
// launch through the title's tap to the street, which is then left alone with the town crier's paper over it and
// without; then the hall and the world map, each left alone.

namespace {

constexpr double kStreetSettleSeconds = 10, kQuickStreetSettleSeconds = 1;
constexpr double kSceneSettleSeconds = 5, kQuickSceneSettleSeconds = 1;  // Past the three quiet seconds of rest.
constexpr double kStreetRestSeconds = 20, kQuickStreetRestSeconds = 2;
constexpr double kStreetTapSeconds = 0.05;
constexpr double kStreetPatienceSeconds = 60;  // For the title, and then for the street.
constexpr int kRestAttempts = 3;               // Of a rest that a popup came over.

double ClockMilliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// When this process started, on the clock that counts from boot, as the kernel keeps it.
double LaunchedAtMilliseconds() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; fields >> field; ++i) {
    if (i == 22) return std::stod(field) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  return ClockMilliseconds(CLOCK_BOOTTIME);
}

// Where a tap would get to the target and make it react; none while it cannot.
std::optional<Vector2> TappableAt(const TapTarget& target) {
  const std::vector<Ref<Node>> nodes = target.Find();
  if (nodes.empty()) return std::nullopt;
  const ScreenProbe probe;
  for (const Ref<Node>& node : nodes) {
    const ScreenProbe::Reach reach = probe.FindReach(node);
    if (reach.point && ScreenProbe::IsInteractable(node)) return reach.point;
  }
  return std::nullopt;
}

bool ShowsOnScreen(const TapTarget& target) {
  const ScreenProbe probe;
  return std::ranges::any_of(target.Find(), [&](const Ref<Node>& node) { return probe.IsVisible(node); });
}

// The names of the popups open now.
std::vector<std::string> OpenPopups() {
  std::vector<std::string> names;
  for (const Ref<Node>& screen : ScreenProbe().OpenScreens()) {
    if (screen->Name().starts_with("Pop_")) names.push_back(screen->Name());
  }
  return names;
}

// What `look` sees, its processor time added to `spent`.
template <typename Look>
auto Looking(const Look& look, double& spent) {
  const double before = Benchmark::MainThreadCpuMilliseconds();
  auto seen = look();
  spent += Benchmark::MainThreadCpuMilliseconds() - before;
  return seen;
}

// A scene left alone in the window: how it is reached, and the one popup that should be over it, if any.
struct Rest {
  std::string name;  // Of its figure, "street" for street_idle_cpu_pct.
  std::function<void()> enter;
  std::string over;  // The popup that is kept open, or opened where it has not opened by itself.
  std::function<void()> openOver;
};

// The street with the town crier's paper over it, as it opens on arrival; the street with nothing over it; the hall;
// the world map zoomed as it opens.
std::vector<Rest> RestsOfTheGame() {
  const auto paper = [] { Pop_News::Open(Common_StringArgs{GameDataMgr::NewsTabloidCfgs()->GetListCopy().at(0)->ID}); };
  return {{"street_paper", [] {}, "Pop_News", paper},
          {"street", [] {}},
          {"hall", [] { BaseSceneNode::FocusView(EGameView::View_Hall); }},
          {"map", [] { FBtn_Spot::ClickInvoke(); }}};
}

// What a player waits through, stage by stage, watched after every frame, then each rest in turn: settled first, with
// any popup but the one wanted closed, then measured without looking. The looking costs processor time of its own,
// which is taken off the figures of the start; a rest that a popup came over is measured again.
class StartWatch {
 public:
  // A picture of each rest goes to `shots`, where it is given, named after `suffix`.
  StartWatch(bool quick, bool verbose, std::filesystem::path shots, std::string suffix)
      : m_Verbose(verbose),
        m_Settle(quick ? kQuickStreetSettleSeconds : kStreetSettleSeconds),
        m_SceneSettle(quick ? kQuickSceneSettleSeconds : kSceneSettleSeconds),
        m_Rest(quick ? kQuickStreetRestSeconds : kStreetRestSeconds),
        m_Shots(std::move(shots)),
        m_Suffix(std::move(suffix)),
        m_Rests(RestsOfTheGame()) {}

  void AfterFrame() {
    const double now = Wall();
    if (m_Stage < Stage::Settling && now - m_StageStart > kStreetPatienceSeconds * 1e3) {
      m_Failure = "the game in a window got no further than stage " + std::to_string(static_cast<int>(m_Stage));
      Host::Quit(1);
      return;
    }
    switch (m_Stage) {
      case Stage::Title:
        if (const auto start = Looking(
                [] {
                  return ShowsOnScreen("Window_Start/StartPrompt") ? TappableAt("Window_Start/Start") : std::nullopt;
                },
                m_Looking)) {
          title = now - m_Launch;
          Input::FeedPress(*start);
          m_Finger = *start;
          m_TapWall = now;
          m_TapProcessor = Processor();
          Next(Stage::Pressing, now);
        }
        break;
      case Stage::Pressing:
        if (now - m_TapWall >= kStreetTapSeconds * 1e3) {
          Input::FeedRelease(m_Finger);
          Next(Stage::Going, now);
        }
        break;
      case Stage::Going:
        if (GameMgr::IsGameInied && Looking(
                                        [] {
                                          return !ShowsOnScreen("UITransitions/Curtain") &&
                                                 !ShowsOnScreen("Window_Start") && TappableAt("FBtn_Flyer").has_value();
                                        },
                                        m_Looking)) {
          toStreet = now - m_TapWall;
          toStreetProcessor = Processor() - m_TapProcessor;
          launchToStreet = now - m_Launch;
          Next(Stage::Settling, now);
        }
        break;
      case Stage::Settling:
        Settle(now);
        break;
      case Stage::Resting:
        ++m_RestFrames;
        if (now - m_StageStart >= m_Rest * 1e3) EndRest(now);
        break;
    }
  }

  const std::string& Failure() const { return m_Failure; }

  double title = 0, toStreet = 0, toStreetProcessor = 0, launchToStreet = 0;
  struct Measured {
    std::string name;
    double share = 0;      // Of one core, in percent.
    int popups = 0;        // Unwanted, open over the last attempt as it ended.
    double frameRate = 0;  // Frames drawn a second while it rested.
  };
  std::vector<Measured> rests;

 private:
  enum class Stage { Title, Pressing, Going, Settling, Resting };

  static double Wall() { return ClockMilliseconds(CLOCK_BOOTTIME); }
  double Processor() const { return Benchmark::CpuMilliseconds() - m_Looking; }
  const Rest& Current() const { return m_Rests.at(rests.size()); }

  void Next(Stage stage, double now) {
    m_Stage = stage;
    m_StageStart = now;
  }

  // Until the scene has been as it should for the settling time: entered, the wanted popup over it and no other.
  void Settle(double now) {
    const Rest& rest = Current();
    if (!m_Entered) {
      rest.enter();
      m_Entered = true;
      m_StageStart = m_SettleStart = now;
    }
    if (now - m_SettleStart > kStreetPatienceSeconds * 1e3) {
      m_Failure = "the " + rest.name + " in a window never came to rest as it should";
      Host::Quit(1);
      return;
    }
    const std::vector<std::string> popups = OpenPopups();
    const bool hasOver = rest.over.empty() || std::ranges::count(popups, rest.over) > 0;
    if (!hasOver || std::ranges::any_of(popups, [&](const std::string& name) { return name != rest.over; })) {
      PopMgr::Instance()->CloseAll(rest.over.empty() ? std::vector<std::string>{} : std::vector{rest.over});
      if (!hasOver) rest.openOver();
      m_StageStart = now;
      return;
    }
    if (now - m_StageStart >= (rests.empty() ? m_Settle : m_SceneSettle) * 1e3) {
      if (m_Verbose) LogInfo("resting: " + rest.name);
      m_RestProcessor = Benchmark::CpuMilliseconds();
      m_RestFrames = 0;
      Next(Stage::Resting, now);
    }
  }

  void EndRest(double now) {
    const double share = 100 * (Benchmark::CpuMilliseconds() - m_RestProcessor) / (now - m_StageStart);
    const double frameRate = 1e3 * m_RestFrames / (now - m_StageStart);
    const Rest& rest = Current();
    int popups = 0;
    for (const std::string& name : OpenPopups()) popups += name != rest.over;
    if (popups > 0 && ++m_Attempts < kRestAttempts) {
      Next(Stage::Settling, now);
      return;
    }
    if (!m_Shots.empty()) {
      const std::string picture = rest.name == "street" ? "bench-street" : "bench-street-" + rest.name;
      Renderer::SaveScreenshot(m_Shots / (picture + m_Suffix + ".png"));
    }
    rests.push_back({rest.name, share, popups, frameRate});
    if (m_Verbose) {
      LogInfo(
          fmt::format("rested {}: raster cache {:.1f} MB ({:.1f} MB of them drawn), kept samples {:.1f} MB, resident "
                      "{:.1f} MB, at most {:.1f} MB",
                      rest.name, RasterCache::Shared().Bytes() / kBytesPerMegabyte,
                      RasterCache::Shared().BytesOfLastFrame() / kBytesPerMegabyte,
                      BlendList::KeptSampleBytes() / kBytesPerMegabyte, ResidentMegabytes(), PeakMegabytes()));
      LogWhereMemoryLies(static_cast<int>(rests.size()));
    }
    m_Attempts = 0;
    m_Entered = false;
    if (rests.size() == m_Rests.size()) {
      Host::Quit(0);
      return;
    }
    Next(Stage::Settling, now);
  }

  bool m_Verbose;  // Says when each rest starts, and where the memory lies after it.
  double m_Settle, m_SceneSettle, m_Rest;
  std::filesystem::path m_Shots;
  std::string m_Suffix;
  std::vector<Rest> m_Rests;
  Stage m_Stage = Stage::Title;
  double m_Launch = LaunchedAtMilliseconds(), m_StageStart = Wall();
  Vector2 m_Finger{};
  double m_TapWall = 0, m_TapProcessor = 0, m_RestProcessor = 0;
  int m_RestFrames = 0;  // Drawn since the current rest began.
  double m_Looking = 0;  // The processor time spent looking.
  bool m_Entered = false;
  double m_SettleStart = 0;  // Of the current rest, which is given up on when it never settles.
  int m_Attempts = 0;
  std::string m_Failure;
};

// The share of a core that each rest aims to stay under, by the rest's name: the hall at half of what it once took.
struct WindowGoals {
  std::map<std::string, double> idle;
};
const WindowGoals kSmallWindowGoals{{{"street_paper", 10}, {"street", 10}, {"hall", 15}, {"map", 10}}};
const WindowGoals kLargeWindowGoals{{{"street_paper", 20}, {"street", 20}, {"hall", 30}, {"map", 15}}};
constexpr double kWindowMemoryGoal = 180;  // Megabytes, at either size.

// On a display of `display` pixels, as Xvfb takes it, whose window the game fits to nine tenths of it; figures are
// named with `suffix`.
void PlayInWindow(const DriveOptions& options, bool quick, const char* display, const std::string& suffix,
                  const WindowGoals& goals) {
  const Benchmark::VirtualDisplay screen(display);
  if (!Benchmark::HasDisplay()) {
    LogWarning("No display: the game in a window cannot be measured.");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::filesystem::path shots =
      options.shots.empty() ? std::filesystem::read_symlink("/proc/self/exe").parent_path() / "shots" : options.shots;
  StartWatch watch(quick, options.verbose, quick ? std::filesystem::path() : shots, suffix);
  WindowOptions window{.title = "Sunny Trails", .scene = "Main", .host = options.host};
  window.host.virtualTime = false;
  window.afterFrame = [&] { watch.AfterFrame(); };
  const int exitCode = RunInWindow(window);
  if (exitCode != 0) throw DriveFailure(watch.Failure().empty() ? "the game in a window ended badly" : watch.Failure());
  Benchmark::Report("street_title_ms" + suffix, watch.title);
  Benchmark::Report("street_start_ms" + suffix, watch.toStreet);
  Benchmark::Report("street_start_cpu_ms" + suffix, watch.toStreetProcessor);
  Benchmark::Report("street_launch_ms" + suffix, watch.launchToStreet);
  for (const StartWatch::Measured& rest : watch.rests) {
    Benchmark::ReportAgainst(rest.name + "_idle_cpu_pct" + suffix, rest.share, goals.idle.at(rest.name));
    Benchmark::Report(rest.name + "_idle_fps" + suffix, rest.frameRate);
    if (rest.name == "street") Benchmark::Report("street_idle_popups" + suffix, rest.popups);
  }
  Benchmark::ReportAgainst("window_peak_mb" + suffix, PeakMegabytes(), kWindowMemoryGoal);
}

}  // namespace

void Benchmark::Street(const DriveOptions& options, bool quick) {
  PlayInWindow(options, quick, "1920x1080x24", "", kSmallWindowGoals);  // A common desktop, whose window is 547 x 972.
}

void Benchmark::StreetHighDensity(const DriveOptions& options, bool quick) {
  PlayInWindow(options, quick, "1080x1920x24", "_high_density",
               kLargeWindowGoals);  // A portrait 1080 x 1920, whose window is 972 x 1728.
}
