// `sunny-drive monkey`. Each launch of the game is a child, which keeps its last actions where they outlive a crash.

#include <array>

#include "drive/AdvancedGame.h"
#include "drive/ChildProcess.h"
#include "drive/Driver.h"
#include "drive/ScreenProbe.h"
#include "drive/SharedMemory.h"
#include "drive/Subcommand.h"
#include "drive/monkey/Monkey.h"

namespace {

// For each action.
constexpr double kRelaunchChance = 0.002, kAwayChance = 0.008, kWayBackChance = 0.008;
// Low enough to leave something to buy.
constexpr int kHighestStartingLevel = 5;

// Shared between the parent and the child that plays, so it holds only plain numbers and fixed
// arrays. A string or vector would keep its text in the child's own memory, where the parent
// couldn't read it.
struct MonkeyProgress {
  int launches = 0;
  // Grows only when a launch ends properly; during a launch, Time::Now() is added to it for the
  // running total.
  double secondsPlayed = 0;
  int64_t unixSeconds = 0;  // When the next launch takes place.
  // Counts all actions ever noted, not just those kept; its remainder by 25 is the next line to
  // overwrite.
  size_t actionCount = 0;
  std::array<std::array<char, 200>, 25> lastActions{};
  // Every screen that has been open, by name, in the order first seen.
  std::array<std::array<char, 48>, 400> screens{};
  size_t screenCount = 0;

  void Note(const std::string& action) {
    auto& line = lastActions[actionCount++ % lastActions.size()];
    *fmt::format_to_n(line.data(), line.size() - 1, "[{:.2f}] {}", secondsPlayed + Time::Now(), action).out = '\0';
  }

  void NoteScreens() {
    for (const Ref<Node>& screen : ScreenProbe().OpenScreens()) {
      const std::string& name = screen->Name();
      const auto seen = screens.begin() + static_cast<std::ptrdiff_t>(screenCount);
      // Only the part filled so far is searched. Names are compared as they are stored, so two
      // that share their first 47 characters count as one, and once the table is full new screens
      // are passed over.
      if (screenCount == screens.size() || std::find(screens.begin(), seen, Name(name)) != seen) continue;
      screens[screenCount++] = Name(name);
    }
  }

  static std::array<char, 48> Name(const std::string& name) {
    // Starts as all zeros, which closes the text and lets whole arrays be compared without stray
    // bytes after the name.
    std::array<char, 48> fixed{};
    name.copy(fixed.data(), fixed.size() - 1);
    return fixed;
  }

  void PrintScreens() const {
    fmt::print("{} screens reached:", screenCount);
    for (size_t i = 0; i < screenCount; ++i) fmt::print(" {}", screens[i].data());
    fmt::print("\n");
  }

  void PrintLastActions() const {
    fmt::print("last actions, in launch {}:\n", launches);
    for (size_t i = actionCount - std::min(actionCount, lastActions.size()); i < actionCount; ++i) {
      fmt::print("  {}\n", lastActions[i % lastActions.size()].data());
    }
  }
};

// Whether the first launch starts from the advanced agency: "new", "advanced", or by the seed, odd or even.
bool StartsAdvanced(const DriveOptions& options) {
  const std::string& from = options.extras.at("--from");
  if (from == "new" || from == "advanced") return from == "advanced";
  if (from != "seed") throw DriveFailure("--from takes new, advanced or seed");
  return *options.host.seed % 2 == 0;
}

void PlayOneLaunch(Driver& driver, const DriveOptions& options, double seconds, MonkeyProgress& progress,
                   bool advanced) {
  const uint64_t seed = *options.host.seed;
  driver.StartHost(options);
  // Counted before anything is loaded, so a crash while loading is reported under the right
  // launch. Later launches load the save left by the one before.
  if (++progress.launches == 1 && advanced) {
    // Gives levels 1 to 5: seed 14 is halved to 7, leaves 2, and starts at level 3.
    StartAdvancedGame(driver, 1 + static_cast<int64_t>(seed / 2 % kHighestStartingLevel));
  } else {
    driver.LoadScene();
  }

  Monkey monkey(driver, seed, [&](const std::string& action) {
    progress.NoteScreens();
    progress.Note(action);
    if (options.verbose) fmt::print("[{:.2f}] {}\n", progress.secondsPlayed + Time::Now(), action);
  });
  // The limit applies to all launches together, not to each one.
  const auto isTimeUp = [&] { return progress.secondsPlayed + Time::Now() >= seconds; };
  // A relaunch comes after about 500 rounds on average. These draws use the monkey's own chance,
  // so the same seed gives the same plan.
  while (!isTimeUp() && !Host::ExitCode() && !monkey.Chance(kRelaunchChance)) {
    if (monkey.Chance(kAwayChance)) {
      monkey.GoAway();
    } else {
      monkey.Chance(kWayBackChance) ? monkey.FindWayBack() : monkey.Act();
    }
  }
  // A run that has used up its time must still be able to reach street or hall; if it can't, the
  // exception makes the run fail. A launch that ends by chance isn't tested so.
  if (isTimeUp()) monkey.FindWayBack();

  progress.Note("quit");
  driver.Quit();
  // Must follow the last Note, which adds the current time itself and would otherwise count this
  // launch twice.
  progress.secondsPlayed += Time::Now();
  // The extra second makes up for the fraction lost in the division, so the next launch never
  // starts before this one ended, even after an absence of 0.
  progress.unixSeconds = Host::UnixMilliseconds() / 1000 + 1 + std::llround(monkey.PickAbsence());
}

int RunMonkey(const DriveOptions& given) {
  const double seconds = 60 * given.Number("--minutes");
  if (!given.verbose) SetPrintedLogLevel(LogLevel::Error);
  const bool advanced = StartsAdvanced(given);
  // Made before the first child, so that each launch writes to the same memory and the parent can
  // still read it after a crash.
  const SharedMemory<MonkeyProgress> progress;
  // Changes from launch to launch, while the given options stay as they were, so messages name the
  // seed that repeats the whole run.
  for (DriveOptions options = given; progress->secondsPlayed < seconds;) {
    const ChildResult result = RunInChildProcess([&] {
      Driver driver;
      try {
        PlayOneLaunch(driver, options, seconds, *progress, advanced);
        return 0;
      } catch (const std::exception& failure) {
        const auto shot = driver.Shot(fmt::format("monkey-{}.png", *given.host.seed));
        fmt::print("{}\n{}wrote {}\n", failure.what(), driver.Look(), shot.string());
        return 1;
      }
    });
    // Covers both a failure reported by the child and a crash that never reached its handler.
    if (!result.Succeeded()) {
      progress->PrintLastActions();
      throw DriveFailure(fmt::format("seed {}: the game {}", *given.host.seed, result.Describe()));
    }
    options.host.virtualUnixSeconds = progress->unixSeconds;
    // Each seed comes from the one before, so launches differ from each other yet the first seed
    // settles them all.
    options.host.seed = RandomSource(*options.host.seed).NextBits();
    // A language given on the command line holds for the first launch only.
    options.host.language.clear();
  }
  fmt::print("seed {}: {:.1f} minutes, {} actions, {} launches\n", *given.host.seed, progress->secondsPlayed / 60,
             progress->actionCount, progress->launches);
  progress->PrintScreens();
  return 0;
}

// The last text of each option is its default: without any, the run lasts 10 minutes and the seed
// picks the save.
const Subcommand kMonkey("monkey", "Plays at random: an odd seed from a new save, an even one from an advanced save",
                         &RunMonkey,
                         {{"--minutes", "How long, in game time", "10"},
                          {"--from", "new, advanced, or seed: by the seed, odd or even", "seed"}});

}  // namespace
