// The open-up game and the popups that announce what an explore found.

#include "data/GameDataMgr.h"
#include "drive/DriveFailure.h"
#include "drive/FollowTutorial.h"
#include "drive/NewGame.h"
#include "drive/StateView.h"
#include "drive/gallery/Gallery.h"
#include "minigames/explore/model/NPCEventCfgs.h"
#include "minigames/explore/screens/Pop_ExploreGameFindService.h"
#include "minigames/explore/screens/Pop_ExploreGameFindSpot.h"
#include "minigames/explore/screens/Pop_ExploreGameFloatNPCEvent.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "minigames/openup/screens/OpenUpPanels.h"
#include "minigames/openup/screens/Window_OpenUpGame.h"
#include "progression/screens/Pop_Story.h"
#include "tourguides/model/TGUserData.h"
#include "tutorials/GuideManager.h"
#include "tutorials/model/GuideDataModel.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/SpotServiceUserDataArgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/screens/Pop_NewSpotGoOpenUp.h"

namespace {

using Status = Window_OpenUpGame::EOpenUpGameStatus;
using RoundStatus = Window_OpenUpGame::ERoundStatus;

constexpr int64_t kLateGuideLevel = 20;

// Two rounds, two guides to choose from: Scout is the one lined up.
Ref<Window_OpenUpGame> OpenGame(Driver& driver, const std::string& route = "Route_1005") {
  GameDataMgr::_TGUserData()->SetTGLv("TG1001", 2);
  GameDataMgr::_RouteUserData()->OnFindRoute(route);
  const auto window = Window_OpenUpGame::Open(route);
  driver.Wait(1);
  window->OnPrepareSelectTG("TG1001");
  driver.Wait(0.5);
  return window;
}

// Plays on until the round reaches that state.
void PlayUntil(Driver& driver, const Ref<Window_OpenUpGame>& window, Status status, RoundStatus round) {
  window->OnPrepareSelectTG("TG2001");
  window->TryStart();
  driver.Until([&] { return window->curStatus == status && window->curRoundStatus == round; });
}

const GalleryEntry kPrepare("Window_OpenUpGame", [](Driver& driver) { OpenGame(driver); });

// Late in the game: guides trained far enough that each figure has three digits.
const GalleryEntry kLate("Window_OpenUpGame_Late", [](Driver& driver) {
  GameDataMgr::_TGUserData()->SetTGLv("TG2001", kLateGuideLevel);
  GameDataMgr::_TGUserData()->SetTGLv("TG1001", kLateGuideLevel);
  const auto window = Window_OpenUpGame::Open("Route_1005");
  driver.Wait(1);
});

const GalleryEntry kRound("Window_OpenUpGame_Round", [](Driver& driver) {
  const auto window = OpenGame(driver);
  PlayUntil(driver, window, Status::RoundTalk, RoundStatus::RoundPrepare);
  driver.Wait(1);
});

const GalleryEntry kDuel("Window_OpenUpGame_Duel", [](Driver& driver) {
  const auto window = OpenGame(driver);
  PlayUntil(driver, window, Status::RoundTalk, RoundStatus::RoundPrepare);
  window->TryCompete();
  driver.Wait(1);
});

// The guides talk at the start of a round, on the spot with the longest name.
const GalleryEntry kTalk("Window_OpenUpGame_Talk", [](Driver& driver) {
  for (const char* guide : {"TG1002", "TG1003", "TG3001"}) GameDataMgr::_TGUserData()->SetTGLv(guide, 2);
  const auto window = OpenGame(driver, GameDataMgr::SpawnAreaCfgs()->GetRouteIDByPlaceId("Place_Liberty"));
  for (const char* guide : {"TG1002", "TG1003", "TG3001"}) window->OnPrepareSelectTG(guide);
  PlayUntil(driver, window, Status::RoundTalk, RoundStatus::RoundPrepare);
  window->TryCompete();
  driver.Wait(0.5);
});

const GalleryEntry kRoundEnd("Window_OpenUpGame_RoundEnd", [](Driver& driver) {
  const auto window = OpenGame(driver);
  PlayUntil(driver, window, Status::RoundTalk, RoundStatus::RoundPrepare);
  window->TryCompete();
  driver.Until([&] { return window->curRoundStatus == RoundStatus::RoundEnd; });
  driver.Wait(0.8);
});

const GalleryEntry kLost("Window_OpenUpGame_Lose", [](Driver& driver) {
  GameDataMgr::_TGUserData()->SetTGLv("TG1001", 1);
  GameDataMgr::_RouteUserData()->OnFindRoute("Route_1004");
  const auto window = Window_OpenUpGame::Open("Route_1004");
  driver.Wait(1);
  window->OnPrepareSelectTG("TG1001");
  window->TryStart();
  window->ChangeAutoStatus(true);
  driver.Until([&] { return window->curStatus == Status::Lose; });
  driver.Wait(1);
  // A new face may have come to the street meanwhile.
  PopMgr::Instance()->CloseAll();
});

const GalleryEntry kFoundSpot("Pop_ExploreGameFindSpot", [](Driver& driver) {
  GameDataMgr::_RouteUserData()->OnFindRoute("Route_1003");
  Pop_ExploreGameFindSpot::Open("Route_1003");
  driver.Wait(1);
});

const GalleryEntry kSignedSpot("Pop_ExploreGameFindSpot_Signed", [](Driver& driver) {
  const auto world = GameDataMgr::_RouteUserData();
  world->OnFindRoute("Route_1003");
  world->OnOpenUpRoute("Route_1003");
  Pop_ExploreGameFindSpot::Open("Route_1003");
  driver.Wait(1);
});

// A service raised to level 2, with a signed spot beside it.
const GalleryEntry kService("Pop_ExploreGameFindService", [](Driver& driver) {
  const auto world = GameDataMgr::_RouteUserData();
  const Shared<const SpotServiceCfgsItem> service = GameDataMgr::SpotServiceCfgs()->datas.at(0);
  const auto state = world->GetSpotServiceData(service->ID);
  state->SetLv(2);
  const auto routes = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById("Route_1001");
  Pop_ExploreGameFindService::Open({service, state, {routes}});
  driver.Wait(1);
});

// A meeting on the explore grid, with the guide's pools floating over its story.
const GalleryEntry kFloat("Pop_ExploreGameFloatNPCEvent", [](Driver& driver) {
  SkipIntroductions();
  GameDataMgr::_TGUserData()->SetTGLv("TG2001", 3);
  const auto window = Window_ExploreGame::Open(Window_ExploreGameOpenArgs{"TAStore_1001", "TG2001", {}});
  driver.Wait(1);
  Pop_StoryOpenArd args;
  args.m_StoryChatCfgId = GameDataMgr::NPCEventCfgs()->datas.at(0)->StoryChatID;
  args.m_CurPlayerRoleID = "Role_TG2001";
  const auto story = Pop_Story::Open(args);
  story->SetIsShowSkip(false).RefreshUI();
  Pop_ExploreGameFloatNPCEvent::OpenBeside(window, story);
  driver.Wait(1);
});

// The tutorial's last hint, on a route of two rounds: the second guide lined up after the first Start said a slot
// was empty, the game under way, and the hand on Compete. The offer opens the tutorial, which here starts afresh.
const GalleryEntry kTutorialCompete("Tutorial4_Compete", [](Driver& driver) {
  GameDataMgr::_TGUserData()->SetTGLv("TG1001", 2);
  GameDataMgr::_RouteUserData()->OnFindRoute("Route_1005");
  GuideManager::Instance()->_Model->FindGuideData("Guide04")->IsComplete = false;
  StateView::Write("GuideUserData._CompleteGuideIds", "[]");
  if (!Pop_NewSpotGoOpenUp::Open("Route_1005")) throw DriveFailure("The offer to open up did not open.");
  FollowTutorial(driver, 12);
  // Between two pulses of the hand's ring, as a player mostly sees the button.
  driver.Wait(2);
});

}  // namespace
