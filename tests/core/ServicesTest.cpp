// Singletons, background routines, the dispatcher, pools, settings and the log.

#include <latch>
#include <thread>

#include "core/BuildSetting.h"
#include "core/CoroutineMgr.h"
#include "core/DelayCallAction.h"
#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/Log.h"
#include "core/MainThreadDispatcher.h"
#include "core/Settings.h"
#include "core/SimpleObjectPool.h"
#include "core/StateMachine.h"
#include "core/StringUtil.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Files.h"
#include "support/TestSupport.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// The sleep keeps the initialisation open long enough for a second thread to run into it. The
// counter rises last, so a caller that reads 1 got an object whose initialisation was complete.
struct SlowToMake : Singleton<SlowToMake> {
  void OnSingletonInit() override {
    std::this_thread::sleep_for(20ms);
    ++inits;
  }
  static inline std::atomic<int> inits = 0;
};

TEST(Singleton, ThreadsThatAskAtOnceGetOneFinishedObject) {
  SlowToMake* seen = nullptr;
  std::thread other([&] { seen = SlowToMake::Instance(); });
  SlowToMake* mine = SlowToMake::Instance();
  // Checked before the join on purpose: this thread's own call must not return early, whichever
  // thread does the making. seen is read only after the join, as the other thread writes it.
  EXPECT_EQ(SlowToMake::inits, 1);
  other.join();
  EXPECT_EQ(seen, mine);
}

TEST(Singleton, AComponentIsFoundOrPlacedAndOnlyDisposeBringsANewOne) {
  const auto placed = Node::Create("Mine")->AddComponent<DelayCallAction>();
  EXPECT_EQ(DelayCallAction::Instance(), placed);
  EXPECT_EQ(TimeMgr::Instance()->node()->Path(), "K_SDK/TimeMgr");
  EXPECT_EQ(CoroutineMgr::Instance()->node()->Path(), "[MonoSingelton]/CoroutineMgr");

  const auto first = CoroutineMgr::Instance();
  first->Dispose();
  // Destroying the node, unlike Dispose, is final: Instance() gives null from then on and does not
  // place another component.
  Destroy(TimeMgr::Instance()->node());
  Frame::Run(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(CoroutineMgr::Instance());
  EXPECT_FALSE(TimeMgr::Instance());
}

TEST(CoroutineMgr, StopsRoutinesByNameAndLeavesUnnamedOnes) {
  const auto routines = CoroutineMgr::Instance();
  std::string done;
  // The returned closure keeps its own copy of text, as the parameter is gone by the time the
  // routine fires.
  const auto note = [&](std::string text) { return [&done, text] { done += text; }; };
  routines->DelayStart("walk", 1, note("replaced"));
  routines->DelayStart("walk", 1, note("a"));
  routines->DelayStart("think1", 1, note("prefixed"));
  routines->DelayStart("late", 3, note("cleared"));
  routines->DelayStart(3, note("b"));
  routines->RemoveAllPrefixCoroutine("think");
  Frame::RunFor(2);
  // Two seconds have passed, so "late" and the unnamed routine, both due at three, are still
  // waiting. Clear drops the named one; the other fires in the next two seconds and adds the "b".
  routines->Clear();
  Frame::RunFor(2);
  EXPECT_EQ(done, "ab");
}

TEST(CoroutineMgr, UpdatesRunOnTheFixedStepOrOnRealTime) {
  float fixed = 0, real = 0;
  // An interval of -1 asks for the fixed step, which stands still while the time scale is 0; a
  // positive interval counts real time and goes on.
  CoroutineMgr::Instance()->AddUpdate(
      "fixed", [&](float step) { fixed += step; }, -1);
  CoroutineMgr::Instance()->AddUpdate(
      "real", [&](float step) { real += step; }, 0.5f);
  Frame::RunFor(1.1);
  Time::SetScale(0);
  Frame::RunFor(1.1);
  EXPECT_NEAR(fixed, 1.1, 0.03);
  // The 2.2 seconds hold four whole intervals of 0.5, which sum to exactly 2, while the fixed
  // updates saw only the first 1.1 seconds.
  EXPECT_EQ(real, 2);
}

TEST(TimeMgr, RunsDueTasksInOrderAndLetsOneRemoveItself) {
  std::string done;
  // The action captures itself by reference, so it can name itself to RemoveTask while it runs.
  // The removal must not make the pass skip its neighbour "b".
  Action<> once = [&] {
    done += "a";
    TimeMgr::Instance()->RemoveTask(once);
  };
  TimeMgr::Instance()->AddTask(1, false, once);
  TimeMgr::Instance()->AddTask(1, false, [&] { done += "b"; });
  TimeMgr::Instance()->AddTask(1, true, [&] { done += "r"; });
  Frame::RunFor(2.5);
  // At one second a, b and r run in the order they were added; at two only the repeating r is
  // left.
  EXPECT_EQ(done, "abrr");
}

TEST(MainThreadDispatcher, ANinthJobWaitsForAFreeWorkerAndResultsComeHome) {
  Host::Options().virtualTime = false;
  // Holds every worker inside its job, so the pool stays full until the releaser counts down.
  std::latch release(1);
  std::atomic<bool> released = false;
  for (int i = 0; i < MainThreadDispatcher::maxThreads; ++i) {
    MainThreadDispatcher::RunAsync([&] {
      release.wait();
      // An exception must neither end the process nor keep the worker occupied; otherwise the wait
      // for BusyThreads() to reach 0 below would not finish.
      throw std::runtime_error("swallowed");
    });
  }
  const std::jthread releaser([&] {
    std::this_thread::sleep_for(50ms);
    // Set before the latch opens, so whoever gets a worker freed by the latch finds it true.
    released = true;
    release.count_down();
  });
  std::thread::id ranOn;
  MainThreadDispatcher::RunAsync(
      [&] { MainThreadDispatcher::QueueOnMainThread([&] { ranOn = std::this_thread::get_id(); }, 0.5f); });
  // RunAsync has returned, so if it had not waited for a free worker, released would still be
  // false here.
  EXPECT_TRUE(released);
  while (MainThreadDispatcher::BusyThreads() > 0) std::this_thread::yield();
  // The queued action has a delay of 0.5 seconds: nothing may have run after 0.4, and after 0.6 it
  // must have run on this thread.
  Frame::RunFor(0.4);
  EXPECT_EQ(ranOn, std::thread::id());
  Frame::RunFor(0.2);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Numbers its instances 1, 2, 3 and so on as they are made and notes the order in which they are
// destroyed, so a test can tell which one the pool dropped.
struct NumberHelper : IObjectPoolHelper<int> {
  int getInstance(const std::string&) override { return ++made; }
  void destroy(const int& number) override { destroyed.push_back(number); }
  void resetBeforeSpawn(const int&) override {}
  void disableBeforeUnspawn(const int&) override {}
  int made = 0;
  std::vector<int> destroyed;
};

TEST(SimpleObjectPool, KeepsIdleInstancesUpToItsCapacityAndForItsWait) {
  const auto helper = MakeShared<NumberHelper>();
  SimpleObjectPool<int> pool;
  pool.Init(helper, 2);
  for (int i = 0; i < 4; ++i) pool.Spawn("key");
  // Of the four instances 1 to 3 come back; 1 and 2 fill the capacity of 2, so 3 is destroyed at
  // once. 4 stays out.
  for (int number : {1, 2, 3}) pool.UnSpawn("key", number);
  EXPECT_THAT(helper->destroyed, ElementsAre(3));

  Frame::RunFor(3);
  pool.UnSpawn("key", pool.Spawn("key"));  // Starts the key's wait anew.
  // The key was last used at 3 seconds, so at 7.9 its wait of five seconds is not over, though the
  // first instances came back at 0. At 8.1 it is.
  Frame::RunFor(4.9);
  pool.Update();
  EXPECT_THAT(helper->destroyed, ElementsAre(3));
  Frame::RunFor(0.2);
  pool.Update();
  pool.Dispose();
  // 4 was never given back and is destroyed all the same.
  EXPECT_THAT(helper->destroyed, ElementsAre(3, 2, 1, 4));
}

// Holds a reference to the caller's string, which has to outlive the state; StopState still writes
// to it through OnLeave.
struct NotingState : IState {
  NotingState(int stateId, std::string& notes) : id(stateId), log(notes) {}
  int StateId() const override { return id; }
  void OnEnter() override { log += fmt::format("+{}", id); }
  void OnLeave() override { log += fmt::format("-{}", id); }
  int id;
  std::string& log;
};

TEST(StateMachine, MakesOneQueuedChangePerUpdate) {
  std::string log;
  StateMachine machine;
  for (int id : {1, 2}) machine.RegisterState(MakeShared<NotingState>(id, log));
  machine.SwitchState(1);
  machine.SwitchState(2);
  machine.OnUpdate();
  // All three are refused: 1 is the current state, 3 was never registered, and the current state
  // cannot be removed. The queued change to 2 is untouched by this and happens in the next update.
  EXPECT_FALSE(machine.ChangeStatus(1) || machine.ChangeStatus(3) || machine.RemoveState(1));
  machine.OnUpdate();
  machine.StopState();
  EXPECT_EQ(log, "+1-1+2-2");
}

TEST(Settings, TheDataFolderOverridesLineByLine) {
  // Spaces around names and list items and the carriage return are dropped, and only the first "="
  // divides name from value, so "b.test:1=2" stays whole. Keys that the file does not mention,
  // such as keys.save, keep their values.
  FileUtil::WriteFile("settings.ini", "# mine\n[time]\nntp = a.test , b.test:1=2\r\n");
  EXPECT_THAT(Settings::GetList("time.ntp"), ElementsAre("a.test", "b.test:1=2"));
  EXPECT_EQ(Settings::Get("keys.save").size(), 16u);
  EXPECT_EQ(Settings::Get("no.such"), "");
}

TEST(Settings, AValueOfUnreasonableLengthIsNotTaken) {
  // The value is over five megabytes long. The setting keeps its default, and the line after it
  // must still be read.
  FileUtil::WriteFile("settings.ini", "[time]\nhttp = time " + std::string(5u << 20, 'a') + "\nntp = a.test\n");
  const CapturedLog log;
  EXPECT_EQ(Settings::Get("time.http"), "time /time_json.php");
  EXPECT_EQ(Settings::Get("time.ntp"), "a.test");
  EXPECT_TRUE(log.Contains("the value of time.http is longer than 4096 characters"));
  // The warning names the key without repeating the value, which would flood the log.
  EXPECT_LT(log.lines.at(0).size(), 200u);
}

TEST(BuildSetting, ReadsTheResourceAndItsCustomArguments) {
  FileUtil::WriteFile("extra/resources/BuildSet.json", R"({"db":500,"customArgs":"Channel:abc,bad,Channel:x"})");
  Content::AddRoot(Host::DataDir() / "extra");
  // Both errors come while the arguments are read, so they have to be expected before the first
  // access. The number in the first counts from zero: "bad" is the second argument. For a repeated
  // key the first value stays.
  ExpectedError malformed("第1个自定义构建参数不合法"), repeated("重复的自定义参数 Key:Channel Value:x");
  EXPECT_TRUE(BuildSetting::IsDB());
  EXPECT_EQ(BuildCusArgsTools::GetCusChannel(), "abc");
  EXPECT_EQ(BuildCusArgsTools::GetAllCusArgs().size(), 1u);
}

// The build tools run from the project's folder: each setter changes its value and rewrites the resource there.
TEST(BuildSetting, EachSetterRewritesTheResourceInTheProjectFolder) {
  // The working directory belongs to the whole process, so it is put back at the end for the tests
  // that follow.
  const std::filesystem::path project = Host::DataDir() / "project", before = std::filesystem::current_path();
  std::filesystem::create_directories(project);
  std::filesystem::current_path(project);
  // Reads the file itself, so the checks see what was written and not what is held in memory. An
  // unreadable file gives the default values.
  const auto saved = [] {
    const auto read = JsonUtil::FromJson<BuildSetting>(FileUtil::ReadFileInProject("content/resources/BuildSet.json"));
    return read ? *read : BuildSetting();
  };

  BuildSetting::SetIsDB(true);
  EXPECT_TRUE(BuildSetting::IsDB());
  EXPECT_EQ(saved().db, 500);
  BuildSetting::SetIsAppBundle(true);
  BuildSetting::SetCustomArgs("Channel:abc");
  BuildSetting::SetPrivacyUrl("https://privacy.test");
  BuildSetting::SetTermsUrl("https://terms.test");
  BuildSetting::SetIsDB(false);
  EXPECT_FALSE(BuildSetting::IsDB());
  // After the last setter the file must still hold what the earlier ones wrote, as each of them
  // rewrites the whole resource.
  const BuildSetting written = saved();
  EXPECT_EQ(written.db, 0);
  EXPECT_TRUE(written.isAppBundle && BuildSetting::IsAppBundle());
  EXPECT_EQ(written.customArgs, "Channel:abc");
  EXPECT_EQ(written.privacyUrl, BuildSetting::PrivacyUrl());
  EXPECT_EQ(written.termsUrl, "https://terms.test");
  // Compact, as the game reads it.
  EXPECT_EQ(FileUtil::ReadFileInProject("content/resources/BuildSet.json").find('\n'), std::string::npos);
  std::filesystem::current_path(before);
}

TEST(Log, InformationNeedsADevelopmentBuildOrTheSwitch) {
  CapturedLog log;
  Log::i("hidden");
  Log::i("Tag", "hidden too");
  // For i a lone text followed by a bool means "write it anyway", while w below takes its bool as
  // the value to print.
  Log::i("forced", true);
  Log::w("Tag", false);
  Log::SetForceOpenLog(true);
  Log::i("Tag", 5);
  Log::SetForceOpenLog(false);
  Host::Options().development = true;
  Log::i(1.5f);
  EXPECT_THAT(log.lines, ElementsAre("forced", "==[Tag]==:  False", "==[Tag]==:  5", "1.5"));
}

// A line that comes again and again is written once and counted, and however much is logged, the file stays small.
TEST(Log, RepeatsAreCountedLongLinesCutAndTheFileRollsOver) {
  SetPrintedLogLevel(LogLevel::Info);
  const std::filesystem::path file = Host::DataDir() / "logs" / "game.log", older = file.string() + ".1";
  WriteLogToFile(file, 64u << 10);
  {
    const CapturedLog log;
    for (int i = 0; i < 1000; ++i) {
      Log::w("retrying " + std::string(20000, 'x'));
      Log::w("waiting");
    }
    EXPECT_EQ(log.lines.size(), 2000u);
    // The line has 9 + 20000 = 20009 bytes, of which 16384 are kept, leaving 3625.
    EXPECT_THAT(log.lines.at(0), testing::EndsWith("x... (3625 more bytes)"));
  }
  const std::string written = ReadWholeFile(file).value_or("");
  // Splitting gives one piece more than there are occurrences. Three cut lines take about 49 KB,
  // so the file stays below its 64 KB and has not rolled over yet.
  EXPECT_EQ(StringUtil::Split(written, "retrying").size() - 1, 3u);
  EXPECT_THAT(written, testing::HasSubstr("warning: (the same 10 more times) retrying xxx"));
  EXPECT_THAT(written, testing::HasSubstr("warning: (the same 90 more times) waiting"));
  EXPECT_FALSE(std::filesystem::exists(older));

  // Some 200 KB go into files of 64 KB, so this rolls over more than once; the newest line must
  // end up in the current file.
  for (int i = 0; i < 200; ++i) Log::w(fmt::format("line {} {}", i, std::string(1000, '.')));
  EXPECT_LE(std::filesystem::file_size(file), 64u << 10);
  EXPECT_LE(std::filesystem::file_size(older), 64u << 10);
  EXPECT_THAT(ReadWholeFile(file).value_or(""), testing::HasSubstr("line 199 "));
}

}  // namespace
