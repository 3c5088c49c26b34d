#include "drive/bench/Benchmark.h"

#include <unistd.h>

#include <ctime>

#include "drive/ChildProcess.h"
#include "drive/Subcommand.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kWindowWidth = 540, kWindowHeight = 960;

struct Entry {
  std::string name;
  void (*run)(Driver&, bool quick);
  std::string dataFolder;
};

const std::vector<Entry> kBenchmarks{{"logic100", &Benchmark::Logic100, "logic100"},
                                     {"logic400", &Benchmark::Logic400, "logic400"},
                                     {"draw", &Benchmark::Draw, "draw"},
                                     {"popups", &Benchmark::Popups, "popups"},
                                     {"memory", &Benchmark::Memory, "played"},
                                     {"start", &Benchmark::Start, "played"}};

// A new program rather than a copy of this one, so that loading it counts towards the start.
void RunInNewProgram(const Entry& entry, const DriveOptions& options) {
  const std::string data = options.host.dataDir / entry.dataFolder, seed = std::to_string(*options.host.seed);
  const ChildResult result = RunInChildProcess([&] {
    return execl("/proc/self/exe", "sunny-drive", "bench", entry.name.c_str(), "--data-dir", data.c_str(), "--seed",
                 seed.c_str(), "--lang", options.host.language.c_str(), "--length",
                 options.extras.at("--length").c_str(), nullptr);
  });
  if (!result.Succeeded()) throw DriveFailure("the benchmark " + entry.name);
}

int RunBench(const DriveOptions& options) {
  const std::string& length = options.extras.at("--length");
  if (length != "full" && length != "quick") throw DriveFailure("--length is full or quick");
  if (options.operands.empty()) {
    for (const Entry& entry : kBenchmarks) RunInNewProgram(entry, options);
    return 0;
  }

  const auto entry = std::ranges::find(kBenchmarks, options.operands.front(), &Entry::name);
  if (entry == kBenchmarks.end()) throw DriveFailure("there is no benchmark " + options.operands.front());
  if (!options.verbose) SetPrintedLogLevel(LogLevel::Error);
  Driver driver;
  driver.StartHost(options);
  entry->run(driver, length == "quick");
  driver.Quit();
  return 0;
}

const Subcommand kBench("bench", "Measures frames, popups, memory and start-up; all, or the one named", &RunBench,
                        {{"--length", "full, or quick to see only that it runs", "full"}});

}  // namespace

double Benchmark::CpuMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

double Benchmark::MillisecondsOf(const std::function<void()>& work) {
  const double before = CpuMilliseconds();
  work();
  return CpuMilliseconds() - before;
}

void Benchmark::Report(std::string_view name, double value) { fmt::print("{} {:.3f}\n", name, value); }

void Benchmark::DrawFrame() {
  static Bitmap picture(kWindowWidth, kWindowHeight);
  Renderer::Draw(picture, Renderer::Purpose::Moving);
}
