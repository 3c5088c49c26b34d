/*
 * Leads the program from the privacy pop-up to the running game as a chain of coroutines, and back
 * to the title on a restart. OnCreated leads through ShowLogo and MainLoadSchedule to IInit, which
 * opens the title; LoadEntryGameData then starts LoadData, and that hands over to StartGame. A
 * restart stops those last two by name, clears screens before data, and enters the chain again at
 * IInit. The curtain hides the loading, so whatever needs an answer from the player lifts it
 * first. A step that can't go on ends its routine, and nothing later in the chain runs.
 */
#include "app/GameMgr.h"

#include "app/GameRootMgr.h"
#include "app/RedDotListener.h"
#include "app/saves/DamagedSaveNotice.h"
#include "app/saves/LockedSaveDialog.h"
#include "app/start/LogoTransition.h"
#include "app/start/Window_Comics.h"
#include "app/start/Window_SelectSpawnArea.h"
#include "app/start/Window_Start.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/AssetBundleMgr.h"
#include "core/CoroutineMgr.h"
#include "core/DelayCallAction.h"
#include "core/GetServerTime.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/Settings.h"
#include "core/SqlMgr.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/RunTimeDataMapMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/goods/Purse.h"
#include "data/language/LanguageMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "data/save/GameDataSaveHelper.h"
#include "data/save/ReadUserData.h"
#include "data/shell/RedDotExCfgs.h"
#include "data/shell/RedDotUserData.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "devtools/DevelopeManager.h"
#include "engine/input/TapSelector.h"
#include "engine/tween/Tween.h"
#include "hall/model/HallRules.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewHallUserData.h"
#include "hall/scene/hall/View_Hall.h"
#include "hall/scene/street/View_Main.h"
#include "hud/Window_Main.h"
#include "platform/analytics/AnalyzeInit.h"
#include "platform/analytics/MStatistics.h"
#include "platform/analytics/ThinkingAnalyticsBridge.h"
#include "platform/auth/Authentication_Flow.h"
#include "platform/cloud/CosMgr.h"
#include "platform/model/MLocalNotificationMgr.h"
#include "platform/sdk/KSDK.h"
#include "progression/observers/OnlineObserver.h"
#include "progression/observers/StoryChatObserver.h"
#include "store/model/AdsPlayMgr.h"
#include "tutorials/GuideManager.h"
#include "tutorials/PlayedPast.h"
#include "tutorials/model/GuideUserData.h"
#include "ui/UIMgr.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/scene/ObjFor25D.h"
#include "ui/screens/NotificationMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/StackPopMgr.h"
#include "ui/screens/UITransitions.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/ViewMgr.h"
#include "update/CheckNewConfig.h"
#include "update/Pop_NewConfig.h"
#include "update/UpdateVersionHelper.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"

REGISTER(GameMgr)

namespace {

// What the title needs, and what the game needs besides.
const std::vector<ABNames> mainLoadScheduleABL = {ABNames::font,      ABNames::ui,    ABNames::sounds,
                                                  ABNames::gamedatas, ABNames::guide, ABNames::lancher,
                                                  ABNames::character};
const std::vector<ABNames> mainViewLoadScheduleABL = {
    ABNames::view_common,  ABNames::equip,          ABNames::view_main,         ABNames::view_hall,
    ABNames::view_wordmap, ABNames::travelspoticon, ABNames::view_bustourgroup, ABNames::view_tourney};

// Names under which the routines are started, so that IReStart can stop a load or a start that is
// still under way.
constexpr const char *kLoadData = "LoadData", *kStartGame = "StartGame", *kReStart = "IReStart";
constexpr float kFirstTutorialDelay = 1, kTutorialStartSeconds = 0.1f;

// Stops the game when a screen or view that it cannot do without failed to open.
template <class T>
bool Opened(const Ref<T>& screen) {
  // Callers end their routine on false. LoadGameScene ignores the result, and StartGame looks at
  // the host's exit code instead.
  if (!screen) Host::Fail(fmt::format("The template \"{}\" is missing or damaged.", T::StaticClass().name));
  return static_cast<bool>(screen);
}

// The chance is the one that the version service gave in the run before.
bool IsShowSplashAd() {
  const int percent = Preferences::GetInt(UpdateVersionHelper::kSplashChancePreference);
  LogInfo(fmt::format("==SplashAd概率:{}", percent));
  // From 100 up the ad is certain, and at 0 or below it is ruled out without a draw. In between
  // the draw must be below the percentage: with 30, a draw of 29 shows the ad and a draw of 30
  // does not.
  return percent >= 100 || (percent > 0 && Random::Range(0, 100) < percent);
}

// Runs on each pass through IInit, so also after a restart, when the two Clear functions below
// have emptied these managers. The configuration and the first bundles are loaded by then.
void InitManagers() {
  RunTimeDataMapMgr::Instance()->Init();
  CoroutineMgr::Instance()->Init();
  ObjFor25DMgr::Instance()->Init();
  TimerMgr::Instance()->Init();
  AdsPlayMgr::Instance()->Init();
  MAudioMgr::Instance()->Init();
  LanguageMgr::Instance()->Init();
  UIMgr::Instance()->Init();
  WindowMgr::Instance()->Init();
  PopMgr::Instance()->Init();
  StackPopMgr::Instance()->Init();
  NotificationMgr::Instance()->Init();
  ViewMgr::Instance()->Init();
  GameDataSaveHelper::Start();
  MStatistics::Init();
  MLocalNotificationMgr::Instance()->Init();
}

// The first tutorial starts over when it was left unfinished, and needs these full.
void RefillTutorialSupplies() {
  Purse::SetToDefault(GoodsID::ID_Leaflet);
  GameDataMgr::_ViewHallUserData()->SetSpeedPower(static_cast<float>(Tuning<HallTuning>()->HallSpeedMax));
}

void RedDotInit() {
  ReddotMgr* dots = ReddotMgr::Instance();
  dots->Init(GameDataMgr::_RedDotUserData(), MakeShared<RedDotListener>());
  // Turns each configured branch into a node of the tree, with its key and its children.
  GameDataMgr::RedDotExCfgs()->InsertBranches([dots](const auto& key, const auto& children) {
    dots->AddReddotNode({key, children});
  });
}

// StartGame runs this under Guarded, so a failure in here ends the start before a view is opened.
// The observers are set up before the red dots and the data callback, and started only after both.
void StartRules() {
  GameObserverMgr::Instance()->Init();
  RedDotInit();
  GameDataMgr::OnAllUserDataLoaded();
  GameObserverMgr::Instance()->Start();
}

void OnGameRevealed() {
  if (!GameDataMgr::Instance()->IsInitUserData) return;  // A restart came in between.
  // The start-up bundle has done its work once the curtain is up. IInit loads it again if the game
  // returns to the title.
  AssetBundleMgr::Instance()->Unload(ABNames::lancher, true);
  if (IsFirstTutorialComplete()) GameObserverMgr::Instance()->Get<OnlineObserver>()->CaluteOfflineSignCus();
}

// The first tutorial begins in the hall.
void FocusFirstView() {
  const bool isEstablished = IsFirstTutorialComplete();
  // Players past the first tutorial don't see the node Void_0. If the hall or the node isn't found
  // this is skipped, and the focus is set all the same.
  if (const Ref<ViewBase> hall = ViewMgr::Instance()->Find("View_Hall"); hall && isEstablished) {
    if (const Ref<Node> tutorialProp = hall->node()->FindDescendant("Void_0")) tutorialProp->SetActive(false);
  }
  BaseSceneNode::FocusView(isEstablished ? EGameView::View_Main : EGameView::View_Hall);
}

// First half of the clean-up. Data and services stay up until the scene is gone, because IReStart
// waits for the views to leave before it calls ClearServicesAndData.
void ClearSceneAndScreens() {
  // Goes out first, while the listeners are still subscribed; RemoveAll in the second half drops
  // them.
  MEventCentre::Broadcast(MEventType::OnGameClosing_NoArgs);
  TapSelector::ClearRestriction();
  Tween::KillEverything();
  JumpHelper::Clear();
  Window_Main::OpenAllBtnTouch();
  ObjFor25DMgr::Instance()->Clear();
  GameFactoryMgr::Instance()->Clear();
  SystemUnlockHelper::Clear();
  DelayCallAction::Instance()->StopTheRun();
  GuideManager::Instance()->Clear();
  ViewMgr::Instance()->Clear();
  GameObserverMgr::Instance()->Clear();
  NotificationMgr::Instance()->Clear();
  StackPopMgr::Instance()->Clear();
  PopMgr::Instance()->Clear();
  WindowMgr::Instance()->Clear();
  UIMgr::Instance()->Clear();
  // The developer tools are optional, so the instance may be empty.
  if (Develope::DevelopeManager::Instance) Develope::DevelopeManager::Instance->Clear();
  LanguageMgr::Instance()->Clear();
  AdsPlayMgr::Instance()->Clear();
}

void ClearServicesAndData() {
  CoroutineMgr::Instance()->Clear();
  TimerMgr::Instance()->Clear();
  MAudioMgr::Instance()->Clear();
  // The next start subscribes its listeners anew. Without this the old ones would still be there
  // and react alongside them.
  MEventCentre::RemoveAll();
  ReddotMgr::Instance()->Clear();
  RunTimeDataMapMgr::Instance()->Clear();
  GameDataMgr::Instance()->Clear();
  GameDataSaveHelper::Stop();
  SqlMgr::Instance()->Clear();
  Bag::Clear();
}

// The features reach the entry component through the run's service.
Ref<Node> EntryNodeOfGame() { return GameMgr::Instance() ? GameMgr::Instance()->node() : nullptr; }
void ReStartGame() {
  if (GameMgr::Instance()) GameMgr::Instance()->ReStart();
}
// Static initialisation runs this expression for its two assignments. The closing true only gives
// the constant a value.
const bool kGameRunHooked = (GameRun::entryNode = &EntryNodeOfGame, GameRun::reStart = &ReStartGame, true);

}  // namespace

void GameMgr::OnCreated() {
  s_Instance = this;
  CosMgr::Instance()->Init(CosMgr::CosProjectName::travel, CosConst::MakerFolder(), CosMgr::CosRegionType::CN);
  Authentication_Flow::Init(nullptr, false, Settings::Get("realName.taptapClientID"));
  // KSDK and the analytics start in ShowLogo, which is passed as the callback here, so they wait
  // until the privacy step has called back.
  Authentication_Flow::ShowPrivacyPop(Bind(this, &GameMgr::ShowLogo));
}

void GameMgr::FrameTick() {
  GameDataMgr::Instance()->Update(Time::DeltaTime());
  TimerMgr::Instance()->Update();
}

void GameMgr::OnAppPause(bool paused) {
  // Listeners hear of the pause before the save below, so what they change in response can still
  // be part of it.
  MEventCentre::Broadcast(paused ? MEventType::OnLeaveGame_NoArgs : MEventType::OnComeBackInGame_NoArgs);
  Log::i(paused ? "=====>离开游戏" : "=====>回到游戏");
  if (!paused) return;
  // The app may never come back.
  GameDataMgr::Instance()->SaveWaiteSaveData();
  GameDataSaveHelper::Flush();
}

void GameMgr::ShowLogo() {
  Tools::GetIdfa();
  KSDK::Instance()->Init();
  ThinkingAnalyticsBridge::Instance()->Init();
  RangersAppLog::Instance()->Init();
  // Loading starts before the logo is created, so the two overlap. IInit later waits for the flag
  // that the logo sets.
  Init();
  if (const Ref<LogoTransition> logo = LogoTransition::Create()) {
    logo->onComplete = Bind(this, [this] { isLogoTransComplete = true; });
  }
}

void GameMgr::Init() {
  GetServerTime::DataStandardTime();
  KSDK::IsShowSplashAd = IsShowSplashAd();
  StartRoutine(MainLoadSchedule());
  UpdateVersionHelper::StartGetVersionInfo();
}

// Holds the steps that happen once per process. A restart skips them and goes straight to IInit.
Routine GameMgr::MainLoadSchedule() {
  co_await AssetBundleMgr::Instance()->Init();
  co_await LoadABRes(mainLoadScheduleABL);
  CheckNewConfig::Instance()->Init();
  GameDataMgr::Instance()->Init();
  co_await IInit();
}

// A load that fails has stopped the host with a message, so here and in LoadData the chain just ends.
Routine GameMgr::IInit() {
  co_await GameDataMgr::Instance()->InitConfigData();
  if (!GameDataMgr::Instance()->IsInitConfig) co_return;
  // On the first start MainLoadSchedule has just loaded this list. After a restart it matters,
  // because OnGameRevealed has unloaded the lancher bundle.
  co_await LoadABRes(mainLoadScheduleABL);
  InitManagers();
  // The flag is never reset, so after a restart this wait is over at once.
  co_await WaitUntil([this] { return isLogoTransComplete; });
  if (!Opened(Window_Start::Open())) co_return;
  // Not awaited, so IReStart can go on to lift the curtain whether or not the answer has come.
  CheckNewConfig::Instance()->Check([](bool hasNewTables) {
    if (hasNewTables) Pop_NewConfig::Open();
  });
}

// The list is taken by value because the coroutine's frame must own it.
Routine GameMgr::LoadABRes(std::vector<ABNames> bundles) {
  // Holds the full count before the first request goes out, so a load that finishes at once can't
  // bring it to zero early: seven bundles count from 7 down to 0. It is shared with the callbacks,
  // which may still arrive after a restart has stopped the routine. An empty list passes straight
  // through.
  const auto remaining = std::make_shared<size_t>(bundles.size());
  for (const ABNames bundle : bundles) AssetBundleMgr::Instance()->LoadABAsync(bundle, [remaining] { --*remaining; });
  co_await WaitUntil([remaining] { return *remaining == 0; });
}

void GameMgr::LoadEntryGameData() { StartRoutine(kLoadData, LoadData()); }

Routine GameMgr::LoadData() {
  TimeHelper::Instance()->Init();
  co_await LoadABRes(mainViewLoadScheduleABL);
  co_await GameDataMgr::Instance()->InitUserData();
  // The curtain covers the screen on entry. Each dialog below hides it to be seen, and plays it
  // again before loading goes on.
  const Ref<UITransitions> curtain = UITransitions::Instance();
  if (GameDataMgr::Instance()->IsSaveKeyMissing) {
    curtain->Hide();
    const auto quit = [](Ref<Pop_CommonTip> dialog) {
      dialog->Close();
      Host::Quit();
    };
    // Without the key the only choice is to quit. The result of Opened isn't needed, since the
    // routine ends either way.
    Opened(LockedSaveDialog::OpenKeyMissing(quit));
    co_return;
  }
  // Setting the locked copies aside is followed by another load, and that load may report a lock
  // again, so the question is repeated until the data is free or the player quits.
  while (GameDataMgr::Instance()->IsUserDataLocked) {
    curtain->Hide();
    // 0 while the player thinks it over, 1 to quit, 2 to set the unreadable saves aside.
    const auto answer = std::make_shared<int>(0);
    // Builds a button handler that records its own number: choose(2) yields one that stores 2 and
    // closes the dialog. The handlers share ownership of the answer, so it lives as long as they
    // do.
    const auto choose = [answer](int choice) {
      return [answer, choice](Ref<Pop_CommonTip> dialog) {
        *answer = choice;
        dialog->Close();
      };
    };
    if (!Opened(LockedSaveDialog::Open(ReadUserData::LockedCopyComesBack(), choose(1), choose(2)))) co_return;
    co_await WaitUntil([answer] { return *answer != 0; });
    // Quitting leaves the locked copies where they are; only the line below moves them.
    if (*answer == 1) co_return Host::Quit();
    ReadUserData::SetAsideLockedCopies();
    curtain->Play();
    co_await GameDataMgr::Instance()->InitUserData();
  }
  if (!GameDataMgr::Instance()->IsInitUserData) co_return;
  // Before anything asks whether the first tutorial is done.
  PlayedPast::CompleteWhatTheRecordsShow();
  // Once a process: a restart reads what this load wrote back.
  static bool toldOfDamage = false;
  // The exchange comes second so that the flag is used up only when there is damage to report.
  if (!ReadUserData::SetAside().empty() && !std::exchange(toldOfDamage, true)) {
    curtain->Hide();
    const auto read = std::make_shared<bool>(false);
    const auto dismiss = [read](Ref<Pop_CommonTip> dialog) {
      *read = true;
      dialog->Close();
    };
    if (!Opened(DamagedSaveNotice::Open(dismiss))) co_return;
    co_await WaitUntil([read] { return *read; });
    curtain->Play();
  }
  MStatistics::OnRegister();
  MStatistics::UserSetOnceOnRegister();
  MStatistics::OnLogin();
  // PlayedPast may just have marked the tutorial as done, in which case the player's own supplies
  // stay untouched.
  if (!IsFirstTutorialComplete()) RefillTutorialSupplies();

  if (!Window_Comics::WasSeen()) {
    // Its first panel is timed to arrive as the curtain lifts, a linger after it is opened.
    co_await WaitWhile([curtain] { return curtain->IsHeld(); });
    curtain->Hide();
    const Ref<Window_Comics> comic = Window_Comics::Open();
    if (!Opened(comic)) co_return;
    co_await comic->Complete();
  }
  // A saved spawn area means the region was picked earlier, so the selection is skipped.
  if (!GameDataMgr::_RouteUserData()->spawnAreaID().empty()) co_return BeginGame();

  // When the comic has played, the curtain was already told to hide. When it was skipped, the
  // curtain may still cover the screen.
  if (curtain->IsPlay) curtain->Hide();
  const Ref<Window_SelectSpawnArea> regions = Window_SelectSpawnArea::Open();
  if (!Opened(regions)) co_return;
  co_await regions->Complete();
  MStatistics::UserSetOnceOnCreateRole();
  curtain->Play(Bind(this, &GameMgr::BeginGame));
}

void GameMgr::BeginGame() {
  // Also reached as a curtain callback, so a restart may have cleared the user data in the
  // meantime; then nothing is started. StartGame runs under its own name, apart from LoadData.
  if (GameDataMgr::Instance()->IsInitUserData) StartRoutine(kStartGame, StartGame());
}

Routine GameMgr::StartGame() {
  const auto routes = GameDataMgr::_RouteUserData();
  GameDataMgr::SpawnAreaCfgs()->SpawnAreaOrderPlace(routes->spawnAreaID(), routes->countryID());
  GameFactoryMgr::Instance()->Init();
  co_await GameFactoryMgr::CustomerFactory->IPreLoadCusSkin();

  if (!Guarded("starting the game", &StartRules)) {
    // Saving stops first, so that records left half changed by the failed start aren't written
    // over the saved game.
    GameDataSaveHelper::Stop();
    co_return Host::Fail("The saved game could not be started. It may be damaged.");
  }
  co_await LoadGameScene();
  // LoadGameScene returns no result, so the exit code tells whether a view failed to open.
  if (Host::ExitCode()) co_return;

  // Set before the broadcast, so listeners that read the flag find it true.
  IsGameInied = true;
  MEventCentre::Broadcast(MEventType::OnGameInited_NoArgs);
  // Not awaited: the tutorial's first delay runs while the curtain lifts.
  UITransitions::Instance()->Hide(&OnGameRevealed);
  co_await IGuideIfNeed();
  // Waits for the tutorial to end, so that a story chat doesn't start in the middle of it.
  GameObserverMgr::Instance()->Get<StoryChatObserver>()->CheckHaveMainSpotStory();
}

// Opens both views for every player; FocusFirstView then picks the one to show.
Routine GameMgr::LoadGameScene() {
  Opened(ViewMgr::Instance()->Open<View_Main>(ABNames::view_main));
  Opened(ViewMgr::Instance()->Open<View_Hall>(ABNames::view_hall));
  co_await NextFrame();
}

Routine GameMgr::IGuideIfNeed() {
  FocusFirstView();
  co_await WaitSeconds(kFirstTutorialDelay);
  GuideManager::Instance()->StartGuide(GuideGroupType::Guide01);
  // Gives the tutorial a moment to report that it is guiding. Otherwise the wait below could find
  // it idle and end at once.
  co_await WaitSeconds(kTutorialStartSeconds);
  co_await WaitWhile([] { return GuideManager::Instance()->IsGuiding(); });
}

void GameMgr::ReStart() {
  // Raised before the curtain starts to close and lowered by IReStart once the title is back, so
  // it covers the whole restart.
  GameRun::IsClosing = true;
  UITransitions::Instance()->Play(Bind(this, [this] { StartRoutine(kReStart, IReStart()); }));
}

Routine GameMgr::IReStart() {
  // Both routines use the data and views cleared below, so they have to stop before anything goes.
  // IReStart runs under a name of its own and isn't affected.
  StopRoutine(kLoadData);
  StopRoutine(kStartGame);
  ClearSceneAndScreens();
  // The view nodes may outlast the call that clears them. Waiting until the root is empty keeps
  // the data in place for code that still runs while they go.
  co_await WaitUntil([] { return GameRootMgr::Instance()->node()->ChildCount() == 0; });
  ClearServicesAndData();
  co_await IInit();
  GameRun::IsClosing = false;
  UITransitions::Instance()->Hide();
}
