#include "app/GameMgr.h"

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/DelayCallAction.h"
#include "core/MEventCentre.h"
#include "core/TimerMgr.h"
#include "data/GameSettings.h"
#include "data/goods/Bag.h"
#include "data/observers/GameObserverMgr.h"
#include "drive/AdvancedGame.h"
#include "drive/BagSetUp.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Files.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/model/ProgressionTuning.h"
#include "progression/observers/OnlineObserver.h"
#include "store/model/AdsPlayMgr.h"
#include "support/GameTest.h"
#include "ui/screens/Pop_CommonTip.h"
#include "ui/screens/UITransitions.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapService.h"

namespace {

namespace fs = std::filesystem;

// What a run could leave behind.
std::map<std::string, int> Census() {
  return {{"listeners", MEventCentre::ListenerCount()},
          {"timers", TimerMgr::Instance()->Count()},
          {"nodes", Node::LiveCount()},
          {"routines", RunningRoutineCount()},
          {"tweens", Tween::LiveCount()}};
}

void AwaitTitle(Driver& driver) { driver.Until("visible Window_Start and hidden UITransitions/Curtain"); }

using GameMgrTest = GameTest;

TEST_F(GameMgrTest, TwentyRestartsLoseNoChangeAndLeakNothing) {
  std::map<std::string, int> first;
  for (int restart = 0; restart < 20; ++restart) {
    Pop_CommonTip::Open();
    const int64_t diamonds = Bag::Diamond()->Count();
    driver.Away(static_cast<double>(Tuning<ProgressionTuning>()->KeepBackGroundRestart));
    // One more in every frame, up to the very one in which the records are dropped.
    int added = 0;
    driver.Until([&] {
      if (GameDataMgr::Instance()->IsInitUserData) added += BagSetUp::Add(Bag::Diamond(), 1);
      return !GameDataMgr::Instance()->IsInitUserData;
    });
    AwaitTitle(driver);
    driver.Expect("hidden Pop_CommonTip");
    if (restart == 0) first = Census();
    EXPECT_EQ(Census(), first) << "after restart " << restart;

    ContinueGame(driver);
    ASSERT_EQ(Bag::Diamond()->Count(), diamonds + added);
  }
}

TEST_F(GameMgrTest, ARestartDuringARestartStillEndsOnAWorkingTitle) {
  for (const int framesApart : {1, 2, 4, 40}) {
    GameMgr::Instance()->ReStart();
    driver.Step(framesApart);
    GameMgr::Instance()->ReStart();
    driver.Wait(2);
    AwaitTitle(driver);
    ContinueGame(driver);
  }
}

// What was to call back later, a delayed call or the curtain's next step, belongs to the game that the restart closes;
// a service of the whole process, such as asking the time again, goes on.
TEST_F(GameMgrTest, NothingOfTheClosedGameCallsBackOverTheTitle) {
  int ofTheGame = 0, ofTheProcess = 0;
  DelayCallAction::Instance()->DelayAction(1.5f, [&] { ++ofTheGame; });
  DelayCallAction::Instance()->NextFrame([&] { DelayCallAction::Instance()->DelayStart(1.5f, [&] { ++ofTheGame; }); });
  UITransitions::Instance()->Play([&] { UITransitions::Instance()->Hide([&] { ++ofTheGame; }); });
  DelayCallAction::Instance()->DelayAcrossRestarts(1.5f, [&] { ++ofTheProcess; });
  driver.Away(static_cast<double>(Tuning<ProgressionTuning>()->KeepBackGroundRestart));
  AwaitTitle(driver);
  driver.Wait(3);
  EXPECT_EQ(ofTheGame, 0);
  EXPECT_EQ(ofTheProcess, 1);
  driver.Expect("count UIBase == 1 and visible Window_Start");
}

// The map's window opened on its own, as after an explore, makes the map, whose focus opens the window again: that is
// still one window, and the restart closes it.
TEST_F(GameMgrTest, TheMapsWindowOpenedWithoutTheMapIsOneWindowThatARestartCloses) {
  WorldMapService::OpenWindow();
  driver.Wait(1);
  driver.Expect("count Window_WordMap == 1 and visible Window_WordMap");
  driver.Away(static_cast<double>(Tuning<ProgressionTuning>()->KeepBackGroundRestart));
  AwaitTitle(driver);
  driver.Wait(3);
  driver.Expect("count Window_WordMap == 0 and count UIBase == 1");
}

TEST_F(GameMgrTest, AShortAbsenceRegainsExplorePowerUpToItsLimitAndIsNotPlayTime) {
  const auto power = Bag::ExplorePower();
  const auto observer = GameObserverMgr::Instance()->Get<OnlineObserver>();
  const double interval = static_cast<double>(Tuning<ProgressionTuning>()->OfflineRecvExplorePowerIntv);
  const int64_t limit = GameDataMgr::_RouteUserData()->GetCurExplorePowerActualLimit();
  BagSetUp::Release(power, power->Count());
  BagSetUp::Add(power, limit - 5);
  const int64_t played = observer->gameTotalTime();

  driver.Away(3 * interval);
  EXPECT_EQ(power->Count(), limit - 2);
  driver.Wait(10);
  driver.Away(5 * interval);
  EXPECT_EQ(power->Count(), limit);
  EXPECT_EQ(observer->gameTotalTime(), played + 10);
  driver.Wait(2);
  driver.Expect("hidden Window_Start");
}

// After a long absence the game starts again, and that start grants the power regained meanwhile: once, as a launch
// after the same absence does.
TEST_F(GameMgrTest, ALongAbsenceRegainsExplorePowerOnce) {
  const int64_t interval = Tuning<ProgressionTuning>()->OfflineRecvExplorePowerIntv;
  const int64_t away = Tuning<ProgressionTuning>()->KeepBackGroundRestart;
  const int64_t limit = GameDataMgr::_RouteUserData()->GetCurExplorePowerActualLimit();
  ASSERT_GT(limit, away / interval + 2);
  const auto power = Bag::ExplorePower();
  BagSetUp::Release(power, power->Count());
  BagSetUp::Add(power, limit - away / interval - 2);

  driver.Away(static_cast<double>(away));
  AwaitTitle(driver);
  ContinueGame(driver);
  EXPECT_EQ(Bag::ExplorePower()->Count(), limit - 2);
  // The start noted that it has counted the absence: leaving again at once counts only the new one, and is no restart.
  driver.Away(static_cast<double>(interval));
  EXPECT_EQ(Bag::ExplorePower()->Count(), limit - 1);
  driver.Wait(2);
  driver.Expect("hidden Window_Start");
}

TEST_F(GameMgrTest, TheLongestAdDoesNotRestartTheGame) {
  AdsPlayMgr::Reward()->isInAd = true;
  driver.Away(static_cast<double>(Tuning<ProgressionTuning>()->KeepBackGroundRestart));
  driver.Wait(2);
  driver.Expect("hidden Window_Start");
}

TEST_F(GameMgrTest, ThreeCustomersWaitInTheHallAfterALongAbsence) {
  driver.Away(24 * 3600);
  AwaitTitle(driver);
  ContinueGame(driver);
  const auto inHall = [] { return GameFactoryMgr::CustomerFactory->GetTargetViewCus(EGameView::View_Hall).size(); };
  // The factory lets them in one by one; nobody from the street could have got there yet.
  driver.Wait(4);
  EXPECT_EQ(inHall(), 3);
}

TEST(LaunchTest, AGameKilledInTheBackgroundHasSavedEverything) {
  Driver driver;
  InChildProcess([&] {
    StartNewGame(driver);
    BagSetUp::Release(Bag::Diamond(), Bag::Diamond()->Count());
    BagSetUp::Add(Bag::Diamond(), 77);
    Scene::Pause(true);
    std::_Exit(0);
  });
  ReachTitle(driver);
  ContinueGame(driver);
  EXPECT_EQ(Bag::Diamond()->Count(), 77);
}

// The save loads as soon as the curtain covers the title, and a late save, with every customer met and their costumes
// to ask for, takes a few frames more and not one per costume. The player still sees the curtain for as long as ever.
TEST(LaunchTest, ALateSaveIsOnTheStreetSoonAfterTheCurtainCovers) {
  Driver driver;
  InChildProcess([&] {
    StartAdvancedGame(driver);
    driver.Wait(5);
    driver.Quit();
  });
  ReachTitle(driver);
  const Ref<UITransitions> curtain = UITransitions::Instance();
  const Ref<CanvasGroup> cover = curtain->node()->Find("Curtain")->GetComponent<CanvasGroup>();
  driver.Tap("Window_Start/Start");
  driver.Until([&] { return curtain->IsPlay; }, 0.5);
  const int64_t raised = Time::FrameCount();
  const auto since = [&] { return static_cast<double>(Time::FrameCount() - raised) * Frame::kVirtualSeconds; };
  driver.Until([] { return GameMgr::IsGameInied; });
  EXPECT_LE(since(), 0.5);
  driver.Until([&] {
    EXPECT_EQ(cover->alpha, 1) << "lifted after " << since() << " s";
    return since() >= 1.45;
  });
  driver.Until("hidden UITransitions/Curtain and tappable FBtn_Flyer", 0.5);
  EXPECT_LE(since(), 1.85);
}

// Replaces the content by links to its bundles, leaving one out.
void HideBundle(const std::string& name) {
  std::vector<fs::path> roots;
  for (const fs::path& root : Content::Roots()) {
    roots.push_back(Host::DataDir() / fmt::format("{}-root{}", name, roots.size()));
    fs::create_directories(roots.back());
    for (const auto& bundle : fs::directory_iterator(root)) {
      if (bundle.path().filename() != name) fs::create_symlink(bundle, roots.back() / bundle.path().filename());
    }
  }
  Content::SetRoots(roots);
}

void DamageFile(const fs::path& file) {
  const fs::path root = Host::DataDir() / file.stem();
  WriteFileAtomically(root / file, "<damaged");
  Content::AddRoot(root);
}

TEST(LaunchTest, BrokenContentStopsTheGameByNameAndLeavesTheSaveAlone) {
  Driver driver;
  InChildProcess([&] {
    StartNewGame(driver);
    driver.Quit();
  });
  const std::map<std::string, std::function<void()>> breakages = {
      {"guide", [] { HideBundle("guide"); }},
      {"view_tourney", [] { HideBundle("view_tourney"); }},
      {"GameSettings", [] { DamageFile("gamedatas/GameSettings.json"); }},
      {"Window_Start", [] { DamageFile("lancher/Window_Start.xml"); }},
  };
  for (const auto& breakage : breakages) {
    InChildProcess([&] {
      const ExpectedError anyError("");
      breakage.second();
      driver.LoadScene();
      Frame::RunUntil([&] {
        driver.TryTap("Window_Start/Start");
        return Host::ExitCode().has_value();
      });
      EXPECT_EQ(Host::ExitCode(), 1) << breakage.first;
      EXPECT_NE(Host::FailureMessage().find(breakage.first), std::string::npos) << Host::FailureMessage();
      EXPECT_TRUE(GameDataMgr::Records().empty()) << "nothing is loaded that could be saved";
      driver.Quit();
    });
  }
  ReachTitle(driver);
  ContinueGame(driver);
}

}  // namespace
