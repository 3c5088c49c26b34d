/*
 * Registers the `bench` subcommand and holds the clocks, the reports and the virtual display that
 * benchmarks use. Without a name, the command starts this program anew for each entry of the full
 * run, each on its entry's data folder. With a name, it runs that one in this process, unless a
 * save has to be made first; then a child makes it and a new program does the measuring. The
 * display reaches the new programs through the environment.
 */
#include "drive/bench/Benchmark.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include "drive/ChildProcess.h"
#include "drive/Subcommand.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kWindowWidth = 540, kWindowHeight = 960;
constexpr const char* kLargeDisplay = "1200x2000x24";  // Room for a window of twice 540 x 960.

struct Entry {
  std::string name;
  void (*run)(Driver&, bool quick);
  std::string dataFolder;
  bool presents = false;   // In a window, on a display of its own when there is none.
  bool inEveryRun = true;  // False for one that repeats another's figure by itself.
  // Run alone on a data folder without a saved game, it first leaves one there, in a process of its own.
  void (*prepare)(Driver&) = nullptr;
  // In place of `run`, for one that starts the Host itself.
  void (*inWindow)(const DriveOptions&, bool quick) = nullptr;
};

// Entries that name the same folder, as memory, start and idle do, share what is saved there
// during a full run, so their order matters.
const std::vector<Entry> kBenchmarks{
    {"logic100", &Benchmark::Logic100, "logic100"},
    {"logic400", &Benchmark::Logic400, "logic400"},
    {"logic1600", &Benchmark::Logic1600, "logic1600"},
    {"draw", &Benchmark::Draw, "draw", true},
    {"draw-high-density", &Benchmark::DrawHighDensity, "draw-high-density", true},
    {"map", &Benchmark::Map, "map", true},
    {"match", &Benchmark::Match, "match", true},
    {"ride", &Benchmark::Ride, "ride", true},
    {"hurry", &Benchmark::Hurry, "hurry", true},
    {"popups", &Benchmark::Popups, "popups"},
    {"memory", &Benchmark::Memory, "played"},
    {"disk", &Benchmark::Disk, "disk", false, false},
    {"start", &Benchmark::Start, "played", false, true, &Benchmark::LeaveAgency},
    {"idle", &Benchmark::Idle, "played", false, true, &Benchmark::LeaveAgency},
    {"street", nullptr, "street", false, true, &Benchmark::LeaveKnownAgency, &Benchmark::Street}};

// A new program rather than a copy of this one, so that loading it counts towards the start.
void RunInNewProgram(const Entry& entry, const DriveOptions& options, const std::filesystem::path& folder) {
  // Strings made here outlive the call that reads their pointers. The seed must be set by now, as
  // it is read without a check.
  const std::string data = folder, seed = std::to_string(*options.host.seed);
  const ChildResult result = RunInChildProcess([&] {
    // On success execl does not return; the value handed back by the lambda is therefore only ever
    // its failure.
    return execl("/proc/self/exe", "sunny-drive", "bench", entry.name.c_str(), "--data-dir", data.c_str(), "--seed",
                 seed.c_str(), "--lang", options.host.language.c_str(), "--length",
                 options.extras.at("--length").c_str(), "--hours", options.extras.at("--hours").c_str(), nullptr);
  });
  if (!result.Succeeded()) throw DriveFailure("the benchmark " + entry.name);
}

bool HasSavedGame(const std::filesystem::path& data) { return std::filesystem::exists(data / "korvane/db/data.db"); }

// Makes the benchmark's save first, then runs the benchmark in a new program, which finds the save and goes on.
int PrepareAndRun(const Entry& entry, const DriveOptions& options) {
  // The host runs in a child, so that nothing it loaded or started is left in this process.
  const ChildResult prepared = RunInChildProcess([&] {
    SetPrintedLogLevel(LogLevel::Error);
    Driver driver;
    driver.StartHost(options);
    entry.prepare(driver);
    driver.Quit();
    return 0;
  });
  // The file is checked as well as the child's result: without a save the new program would come
  // back to this function, and so on without end.
  if (!prepared.Succeeded() || !HasSavedGame(options.host.dataDir)) {
    throw DriveFailure("the save for the benchmark " + entry.name + " " + prepared.Describe());
  }
  RunInNewProgram(entry, options, options.host.dataDir);
  return 0;
}

int RunBench(const DriveOptions& options) {
  const std::string& length = options.extras.at("--length");
  if (length != "full" && length != "quick") throw DriveFailure("--length is full or quick");
  Benchmark::memoryHours = options.Number("--hours");
  if (options.operands.empty()) {
    // Started once and kept until the loop ends. The programs inherit its DISPLAY, so those that
    // present find one and start none of their own.
    const Benchmark::VirtualDisplay display(kLargeDisplay);
    for (const Entry& entry : kBenchmarks) {
      if (entry.inEveryRun) RunInNewProgram(entry, options, options.host.dataDir / entry.dataFolder);
    }
    return 0;
  }

  const auto entry = std::ranges::find(kBenchmarks, options.operands.front(), &Entry::name);
  if (entry == kBenchmarks.end()) throw DriveFailure("there is no benchmark " + options.operands.front());
  // Comes before the test for inWindow, so that such an entry gets its save too. The second time
  // round the save exists and this is passed by.
  if (entry->prepare && !HasSavedGame(options.host.dataDir)) return PrepareAndRun(*entry, options);
  if (!options.verbose) SetPrintedLogLevel(LogLevel::Error);
  if (entry->inWindow) {
    entry->inWindow(options, length == "quick");
    return 0;
  }
  // Declared before the driver, so that it is destroyed after it, and set up before the host
  // starts, which may open a window on it.
  std::optional<Benchmark::VirtualDisplay> display;
  if (entry->presents && !Benchmark::HasDisplay()) display.emplace(kLargeDisplay);
  Driver driver;
  driver.StartHost(options);
  entry->run(driver, length == "quick");
  driver.Quit();
  return 0;
}

const Subcommand kBench("bench", "Measures frames, popups, memory and start-up; all, or the one named", &RunBench,
                        {{"--length", "full, or quick to see only that it runs", "full"},
                         {"--hours", "of game time that `memory` plays, printing the resident memory after each",
                          "1"}});

}  // namespace

// Counts the processor time of all the process's threads together, so it can grow faster than the
// wall clock.
double Benchmark::CpuMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  // Seconds and nanoseconds both become milliseconds: 1 s and 500000000 ns give 1500.
  return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

// Measures whichever thread calls it, so it has to be called on the main thread to live up to its
// name.
double Benchmark::MainThreadCpuMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

// This is processor time, not elapsed time: work that sleeps or waits adds next to nothing, and
// other threads' work in the meantime is counted.
double Benchmark::MillisecondsOf(const std::function<void()>& work) {
  const double before = CpuMilliseconds();
  work();
  return CpuMilliseconds() - before;
}

Benchmark::Spent Benchmark::SpentOn(const std::function<void()>& work) {
  const auto wallClock = [] {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
  };
  const double wallBefore = wallClock(), processorBefore = CpuMilliseconds();
  work();
  // The braces evaluate from left to right, so the wall clock is read before the processor's. Four
  // threads busy for 10 ms give about 10 and 40.
  return {wallClock() - wallBefore, CpuMilliseconds() - processorBefore};
}

void Benchmark::Report(std::string_view name, double value) { fmt::print("{} {:.3f}\n", name, value); }

void Benchmark::Report(std::string_view name, double value, double bare) {
  // A value of 6 against a bare 1.5 prints a ratio of 4.0; a bare time of zero prints 0 rather
  // than dividing by it.
  fmt::print("{} {:.3f} bare {:.3f} ratio {:.1f}\n", name, value, bare, bare > 0 ? value / bare : 0);
}

// Xvfb picks a free display itself and writes its number and a newline into the pipe, once it is
// ready. Reading that line is thus also the wait for the server.
Benchmark::VirtualDisplay::VirtualDisplay(const char* size) {
  int ends[2];
  if (pipe(ends) != 0) return;
  m_Server = fork();
  if (m_Server == 0) {
    close(ends[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    const std::string fd = std::to_string(ends[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", size, "-nolisten", "tcp", nullptr);
    // Reached only when Xvfb could not be started. _exit skips the exit handlers and buffers that
    // the child copied from its parent.
    _exit(127);
  }
  // The parent must let go of its writing end, or the read below would wait forever when the
  // server ends without a number.
  close(ends[1]);
  std::string number;
  char c = 0;
  while (m_Server > 0 && read(ends[0], &c, 1) == 1 && c != '\n') number += c;
  close(ends[0]);
  // Covers a failed fork as well as a server that gave no number.
  if (number.empty()) {
    LogWarning("There is no Xvfb: drawing is measured without presenting.");
    return;
  }
  // The number 99 becomes ":99". The two variables below are cleared because they could steer a
  // window away from this display.
  setenv("DISPLAY", (":" + number).c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

Benchmark::VirtualDisplay::~VirtualDisplay() {
  // Without a server there is nothing to stop, and kill with 0 or -1 would signal a whole group of
  // processes instead.
  if (m_Server <= 0) return;
  kill(m_Server, SIGTERM);
  // Collects the ended server, so that it does not stay behind as a zombie.
  waitpid(m_Server, nullptr, 0);
}

bool Benchmark::HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  // A DISPLAY that is set but empty counts as none.
  return display && *display;
}

void Benchmark::DrawFrame() {
  // Kept between calls, so that only the first frame pays for allocating it.
  static Bitmap picture(kWindowWidth, kWindowHeight);
  Renderer::Draw(picture, Renderer::Purpose::Moving);
}
