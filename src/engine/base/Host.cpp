/*
 * Keeps one process-wide state behind static functions, and answers from the real machine or from
 * a virtual one whose clock moves only when told to. Start stores the options that decide between
 * the two, so it has to precede calls that depend on them. Work meant for the main thread is
 * queued under a lock and run in the Background phase of a frame. Shutdown runs the registered
 * steps, waits for the threads and then saves the preferences.
 */
#include "engine/base/Host.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <future>
#include <mutex>
#include <random>
#include <utility>
#include <vector>

#include "engine/base/Frame.h"
#include "engine/base/Logging.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/ShutdownStep.h"

namespace {

using Job = std::function<void()>;

struct HostState {
  HostOptions options;
  DesktopServices desktop;
  double bootSecondsAtStart = 0;
  std::atomic<double> virtualSeconds{0};
  std::optional<int> exitCode;
  std::string failure;
  std::string clipboard;
  std::vector<void (*)()> shutdownSteps;

  // Guards the two lists below. The fields above are not covered by it, and of those only
  // virtualSeconds is atomic.
  std::mutex jobsLock;
  std::vector<Job> mainThreadJobs;
  std::vector<std::future<void>> threads;
};

// Built on first use, since ShutdownStep globals may register before main, and never destroyed, so
// it outlives the destructors of statics.
HostState& State() {
  static auto* state = new HostState;
  return *state;
}

double BootSeconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::filesystem::path DefaultDataDir() {
  std::filesystem::path base = Environment("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute either, so one test covers both
  // unset and relative values.
  if (!base.is_absolute()) base = std::filesystem::path(Environment("HOME")) / ".local/share";
  return base / "sunny-trails";
}

// Empties the list under the lock and returns its content, so that jobs run and threads are waited
// for with the lock free. A job that queues another therefore does not deadlock; the new one runs
// in the next frame.
template <class List>
List TakeAll(List& list) {
  const std::lock_guard guard(State().jobsLock);
  return std::exchange(list, {});
}

void RunMainThreadJobs() {
  for (const Job& job : TakeAll(State().mainThreadJobs)) Guarded("queued job", job);
}

const FrameStep kRunJobs(FramePhase::Background, &RunMainThreadJobs);

}  // namespace

void Host::Start(HostOptions options) {
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  options.dataDir = std::filesystem::absolute(options.dataDir);
  std::error_code ignored;  // Whoever writes there first reports it.
  std::filesystem::create_directories(options.dataDir, ignored);
  // A given seed wins; without one a virtual run uses 1, which makes it repeatable, and a real run
  // draws a random one.
  Random::Seed(options.seed.value_or(options.virtualTime ? 1 : std::random_device()()));
  State().options = std::move(options);
  State().bootSecondsAtStart = BootSeconds();
  Preferences::Load();
}

ShutdownStep::ShutdownStep(void (*step)()) { State().shutdownSteps.push_back(step); }

void Host::Shutdown() {
  for (const auto step : State().shutdownSteps) Guarded("shutdown", step);
  // Taken again until empty, because a job being waited for may itself start another thread.
  for (auto threads = TakeAll(State().threads); !threads.empty(); threads = TakeAll(State().threads)) {
    for (const auto& thread : threads) thread.wait();
  }
  Preferences::Save();
}

HostOptions& Host::Options() { return State().options; }

DesktopServices& Host::Desktop() { return State().desktop; }

std::string Host::Locale() {
  if (IsVirtual()) return "C";
  // The first variable that is set and not empty decides, in the order POSIX gives them.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (std::string value = Environment(name); !value.empty()) return value;
  }
  return "C";
}

double Host::RealSeconds() {
  return IsVirtual() ? State().virtualSeconds.load() : BootSeconds() - State().bootSecondsAtStart;
}

int64_t Host::UnixMilliseconds() {
  using namespace std::chrono;
  // With virtualUnixSeconds at 1767607200 and 1.5 seconds elapsed, this gives 1767607201500.
  if (IsVirtual()) return Options().virtualUnixSeconds * 1000 + std::llround(RealSeconds() * 1000);
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Host::UtcOffsetSeconds() {
  if (IsVirtual()) return Options().virtualUtcOffsetSeconds;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

void Host::SkipTime(double seconds) { State().virtualSeconds += seconds; }

void Host::Quit(int exitCode) {
  // The first exit code stays, so a Quit after Fail leaves the 1 in place.
  if (!State().exitCode) State().exitCode = exitCode;
}

void Host::Fail(const std::string& message) {
  // The first message is kept for display, while later ones are still logged.
  if (State().failure.empty()) State().failure = message;
  State().exitCode = 1;
  LogError(message);
}

std::optional<int> Host::ExitCode() { return State().exitCode; }

const std::string& Host::FailureMessage() { return State().failure; }

void Host::RunInBackground(Job job) {
  if (IsVirtual()) return RunOnMainThread(std::move(job));
  const std::lock_guard guard(State().jobsLock);
  // Drops the futures of finished jobs so that the list does not grow. A future from std::async
  // blocks in its destructor until its job ends, which is why running ones are kept here.
  std::erase_if(State().threads, [](const auto& thread) {
    return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  State().threads.push_back(std::async(std::launch::async, [job = std::move(job)] { Guarded("background job", job); }));
}

void Host::RunOnMainThread(Job job) {
  const std::lock_guard guard(State().jobsLock);
  State().mainThreadJobs.push_back(std::move(job));
}

bool Host::OpenUrl(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    LogWarning(fmt::format("Not opening \"{}\": it is no web address", url));
    return false;
  }
  LogInfo("Opening " + url);
  if (Desktop().openUrl) Desktop().openUrl(url);
  return true;
}

void Host::SetClipboard(const std::string& text) {
  State().clipboard = text;
  if (Desktop().setClipboard) Desktop().setClipboard(text);
}

// The desktop's clipboard comes first, as another program may have changed it since SetClipboard.
std::string Host::GetClipboard() { return Desktop().getClipboard ? Desktop().getClipboard() : State().clipboard; }
