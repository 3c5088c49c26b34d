// `sunny-drive crash-test`. In each round a child checks what the last one left on the disk, goes on with what that
// one was in the middle of, plays on, and is killed. What it handed to each save pass is noted in shared memory, which
// the game knows nothing of.

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>

#include "core/SqlMgr.h"
#include "data/save/GameDataSaveHelper.h"
#include "data/save/ReadUserData.h"
#include "data/save/SLTools.h"
#include "drive/AdvancedGame.h"
#include "drive/ChildProcess.h"
#include "drive/Driver.h"
#include "drive/NewGame.h"
#include "drive/SharedMemory.h"
#include "drive/Subcommand.h"
#include "drive/crash/CrashActivities.h"
#include "drive/monkey/Monkey.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Seconds kLongestLife(1);
constexpr int kMostPassesBeforeKill = 20;
constexpr int kSecondsBetweenRounds = 3600;
// Rounds come in runs of this many with the same activity: within a run each launch takes up the trip or the round
// that the last one was killed in, and the first launch of the next run gives it up.
constexpr int kRoundsPerActivity = 2;

// The ledger lives in memory shared with the child, so its size is fixed.
constexpr size_t kMostRecords = 64;

// The storage keys, in load order.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = [] {
    auto all = RecordSlot::Keys();
    if (all.size() > kMostRecords) throw DriveFailure("more records than the ledger holds");
    return all;
  }();
  return keys;
}

// A hash of each record's text, in the order of Keys().
using Snapshot = std::array<size_t, kMostRecords>;

// What the kills in the middle of one activity came to.
struct ActivityTally {
  int kills;    // While it was under way.
  int offers;   // The next launch offered to go on.
  int takenUp;  // And went on.
};

struct Ledger {
  Snapshot finished;   // As of the last pass that returned.
  Snapshot attempted;  // As of the pass that is under way.
  std::atomic<bool> isWriting;
  std::atomic<bool> hasFilesBehind;  // Some record files have not caught up with the store yet.
  int passes, killsInMidWrite, killsAfterCommit, killsWithFilesBehind;
  CrashActivity activity;  // Of the round that is being played.
  bool isUnderWay;         // As of its last move.
  std::array<ActivityTally, 4> tallies;
};

// Set in the child that plays.
Ledger* g_Ledger = nullptr;
int g_PassesUntilKill = 0;
double g_KillAtFraction = 0;

size_t HashOf(const std::string& json) { return std::hash<std::string>()(json); }

// The kernel sends the signal, wherever the process is by then.
void KillAfter(Seconds delay) {
  constexpr int64_t kPerSecond = 1'000'000'000;
  const int64_t nanoseconds = 1 + std::llround(delay.count() * kPerSecond);
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  const itimerspec when{{}, {nanoseconds / kPerSecond, nanoseconds % kPerSecond}};
  timer_t timer;
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
    throw DriveFailure("cannot set a timer");
  }
}

// Runs the save pass ahead of the game's own, which then finds nothing to do. Its files follow over later frames.
void RunNotedPass() {
  static Seconds quickestPass = Seconds::max();
  if (!g_Ledger) return;
  g_Ledger->hasFilesBehind = SLTools::HasFilesBehind();
  const SaveTexts texts = GameDataSaveHelper::Pending();
  if (texts.empty()) return;
  g_Ledger->attempted = g_Ledger->finished;
  for (const auto& [key, text] : texts)
    g_Ledger->attempted.at(std::ranges::find(Keys(), key) - Keys().begin()) = HashOf(text);

  if (--g_PassesUntilKill == 0) KillAfter(quickestPass * g_KillAtFraction);
  const Clock::time_point start = Clock::now();
  g_Ledger->isWriting = true;
  if (!GameDataSaveHelper::WriteQueue()) throw DriveFailure("a save pass failed");
  g_Ledger->finished = g_Ledger->attempted;
  g_Ledger->isWriting = false;
  g_Ledger->hasFilesBehind = SLTools::HasFilesBehind();
  ++g_Ledger->passes;
  quickestPass = std::min<Seconds>(quickestPass, Clock::now() - start);
}

const FrameStep kNotedPass(FramePhase::Destroy, &RunNotedPass);

void CheckIntegrity() {
  sqlite3* database = nullptr;
  std::string verdict;
  const auto note = [](void* text, int, char** row, char**) {
    *static_cast<std::string*>(text) += row[0];
    return 0;
  };
  sqlite3_open_v2((Host::DataDir() / "korvane/db/data.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_exec(database, "PRAGMA integrity_check", note, &verdict, nullptr);
  sqlite3_close(database);
  if (verdict != "ok") throw DriveFailure("the integrity check says: " + verdict);
}

// Opens the store as the game does, which must also undo a transaction that was cut short.
Snapshot ReadStore() {
  SqlMgr::Instance()->Init();
  if (std::filesystem::exists(Host::DataDir() / "korvane/db/data.db.damaged"))
    throw DriveFailure("the store is damaged");
  // The game holds the file to itself while the store is open.
  SqlMgr::Instance()->Clear();
  CheckIntegrity();
  SqlMgr::Instance()->Init();
  const auto plain = [](const std::string& text) { return SLTools::PlainText(text); };
  // The files follow the store, so the load must find none ahead of it that would win over it.
  const SLTools::PassStamp storeStamp = SLTools::StoreStamp(), fileStamp = SLTools::FileStamp();
  if (fileStamp.pass > 0 && (fileStamp.game != storeStamp.game || fileStamp.pass > storeStamp.pass)) {
    throw DriveFailure(fmt::format("the files' stamp {} is ahead of the store's {}", fileStamp.pass, storeStamp.pass));
  }
  Snapshot found{};
  for (size_t i = 0; i < Keys().size(); ++i) {
    const std::string& key = Keys()[i];
    const std::string stored = ReadUserData::ReadSql(key), file = ReadUserData::ReadFile(key);
    for (const std::string& copy : {stored, file}) {
      if (!copy.empty() && !ReadUserData::ParseData(*RecordSlot::Find(key), copy)) {
        throw DriveFailure(fmt::format("a copy of {} does not load", key));
      }
    }
    const int64_t storePass = SLTools::PassOf(plain(stored)), filePass = SLTools::PassOf(plain(file));
    if (filePass > storePass || (filePass == storePass && file != stored)) {
      throw DriveFailure(
          fmt::format("the file of {} (pass {}) is ahead of the store's copy (pass {})", key, filePass, storePass));
    }
    found[i] = HashOf(SLTools::WithoutPass(plain(stored)));
  }
  return found;
}

void CheckAgainst(Ledger& ledger) {
  const Snapshot found = ReadStore();
  const bool wasWriting = ledger.isWriting.exchange(false);
  const bool tookLastPass = wasWriting && found == ledger.attempted;
  if (!tookLastPass && found != ledger.finished) {
    const auto differing = std::ranges::mismatch(found, ledger.finished).in1 - found.begin();
    throw DriveFailure(fmt::format("the records are not those of the last pass; see {}", Keys().at(differing)));
  }
  ledger.killsInMidWrite += wasWriting;
  ledger.killsAfterCommit += tookLastPass;
  ledger.killsWithFilesBehind += ledger.hasFilesBehind.exchange(false);
  ledger.finished = found;
}

CrashActivity ActivityOf(int round) {
  const auto& all = EnumValues<CrashActivity>();
  return all.at(static_cast<size_t>(round / kRoundsPerActivity) % all.size());
}

// After the last round's kill: whatever it was in the middle of is offered again, or is over.
void GoOn(Driver& driver, Monkey& monkey, Ledger& ledger, CrashActivity next) {
  if (!ledger.isUnderWay) return;
  ActivityTally& tally = ledger.tallies.at(static_cast<size_t>(ledger.activity));
  ++tally.kills;
  const bool takeUp = next == ledger.activity;
  if (CrashActivities::GoOn(driver, monkey, ledger.activity, takeUp)) {
    ++tally.offers;
    tally.takenUp += takeUp;
  }
}

// Every other round dies during a pass, the rest at any moment from the start of its activity on.
void PlayUntilKilled(Driver& driver, Monkey& monkey, Ledger& ledger, uint64_t seed, CrashActivity activity) {
  RandomSource chance(seed);
  ledger.activity = activity;
  ledger.isUnderWay = false;
  CrashActivities::Start(driver, activity, seed);
  ledger.isUnderWay = true;
  if (seed % 2 == 0) {
    g_PassesUntilKill = chance.Range(2, kMostPassesBeforeKill);
    g_KillAtFraction = chance.Value();
  } else {
    KillAfter(kLongestLife * chance.Value());
  }
  while (!Host::ExitCode()) {
    CrashActivities::Play(driver, monkey, ledger.isUnderWay ? activity : CrashActivity::Anything);
    ledger.isUnderWay = ledger.isUnderWay && CrashActivities::IsUnderWay(activity);
  }
  std::raise(SIGKILL);
}

// What ended a launch that failed: its error lines, in the order they came, as far as they fit.
struct LaunchErrors {
  std::array<char, 4096> text;
  size_t length;

  void Add(std::string_view line) {
    const std::string_view gap = length > 0 ? " | " : "";
    const size_t room = text.size() - 1 - length;
    const std::string added = fmt::format("{}{}", gap, line).substr(0, room);
    std::ranges::copy(added, text.begin() + static_cast<ptrdiff_t>(length));
    length += added.size();
    text.at(length) = '\0';
  }
  std::string_view Text() const { return {text.data(), length}; }
  std::string_view Last() const {
    const size_t gap = Text().rfind(" | ");
    return gap == std::string_view::npos ? Text() : Text().substr(gap + 3);
  }
};

void Launch(const DriveOptions& options, int expectedSignal, const std::function<void(Driver&)>& play) {
  static const SharedMemory<LaunchErrors> errors;
  errors->length = 0;
  const ChildResult result = RunInChildProcess([&] {
    const LogListener noteErrors([](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors->Add(line);
    });
    try {
      Driver driver;
      driver.StartHost(options);
      play(driver);
    } catch (const std::exception& failure) {
      // A failure for an error line repeats the line that was noted already.
      const std::string_view what = failure.what();
      if (errors->length == 0 || !what.ends_with(errors->Last())) errors->Add(what);
      throw;
    }
    return 0;
  });
  if (result.exitCode != 0 || result.signal != expectedSignal) {
    const std::string why = errors->length > 0 ? fmt::format(": {}", errors->Text()) : "";
    throw DriveFailure(fmt::format("the launch with seed {} {}{}", *options.host.seed, result.Describe(), why));
  }
}

int RunCrashTest(const DriveOptions& given) {
  const int rounds = static_cast<int>(given.Number("--rounds"));
  if (!given.verbose) SetPrintedLogLevel(LogLevel::Error);
  const SharedMemory<Ledger> ledger;
  DriveOptions options = given;
  Launch(options, 0, [&](Driver& driver) {
    StartAdvancedGame(driver, 1);
    driver.Quit();
    ledger->finished = ReadStore();
  });
  for (int round = 0; round <= rounds; ++round) {
    ++*options.host.seed;
    options.host.virtualUnixSeconds += kSecondsBetweenRounds;
    Launch(options, round < rounds ? SIGKILL : 0, [&](Driver& driver) {
      const uint64_t seed = *options.host.seed;
      const CrashActivity activity = round < rounds ? ActivityOf(round) : CrashActivity::Anything;
      ReachTitle(driver);
      CheckAgainst(*ledger);
      g_Ledger = &*ledger;
      ContinueGame(driver);
      Monkey monkey(driver, seed);
      GoOn(driver, monkey, *ledger, activity);
      CrashActivities::Settle(driver);
      if (round < rounds) PlayUntilKilled(driver, monkey, *ledger, seed, activity);
    });
  }
  fmt::print(
      "{} kills, {} of them in mid-write ({} past the commit), {} with record files behind the store; {} "
      "finished passes, none lost\n",
      rounds, ledger->killsInMidWrite, ledger->killsAfterCommit, ledger->killsWithFilesBehind, ledger->passes);
  const auto tally = [&](CrashActivity activity) { return ledger->tallies.at(static_cast<size_t>(activity)); };
  for (const auto& [activity, name] :
       {std::pair(CrashActivity::BusTrip, "a bus trip"), std::pair(CrashActivity::TourneyRound, "a tourney round")}) {
    fmt::print("{} kills during {}: {} offered again at the next launch, {} taken up, {} given up\n",
               tally(activity).kills, name, tally(activity).offers, tally(activity).takenUp,
               tally(activity).offers - tally(activity).takenUp);
  }
  fmt::print("{} kills during an explore, each over at the next launch\n", tally(CrashActivity::Explore).kills);
  return 0;
}

const Subcommand kCrashTest("crash-test", "Kills the playing game again and again, and checks the saves", &RunCrashTest,
                            {{"--rounds", "How many kills", "20"}});

}  // namespace
