// The tourney: sign-up, schedule, the match over the race, and the popups of a round.

#include "core/TimeHelper.h"
#include "drive/StateView.h"
#include "drive/gallery/Gallery.h"
#include "engine/animation/Animator.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/observers/TourneyObserver.h"
#include "tourney/scene/View_Tourney.h"
#include "tourney/screens/Pop_TourneyRoundChange.h"
#include "tourney/screens/Pop_TourneySchedule.h"
#include "tourney/screens/Pop_TourneySelect.h"
#include "tourney/screens/Pop_TourneySettlement.h"
#include "tourney/screens/Pop_TourneyStationCantGo.h"
#include "tourney/screens/TourneyOpenArgs.h"
#include "ui/screens/PopMgr.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/hud/WorldMapButtons.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

constexpr char kTourneyCup[] = "Tourney_1001";
constexpr char kGuide[] = "TG1001";
// Signed routes that open the cup.
constexpr int kRoutesToOpen = 18;

// A run of the first cup with its schedule drawn; its first round under way with a guide, when asked.
TourneyUserData::Round EnterCup(bool underWay) {
  const auto tourney = GameDataMgr::_TourneyUserData();
  GameDataMgr::_TGUserData()->SetTGLv(kGuide, 6);
  tourney->ReportTourney(kTourneyCup);
  tourney->SpawnTourneySchedule();
  const auto round = tourney->inRaceData()->GetNextCompeteData();
  tourney->SetCurRoundTourneyPlayerTG(round->cfgID(), kGuide);
  if (underWay) tourney->ChangeStatus(round, ETourneyRoundStatus::UnderWay);
  return round;
}

// The match, waiting for the player to start it.
void OpenMatch(Driver& driver) {
  EnterCup(false);
  TourneyObserver::OpenRace(true);
  driver.Until("visible Pop_TourneyWaiteStart", 10);
}

// The round of the match under way.
TourneyUserData::Round MatchRound() { return GameDataMgr::_TourneyUserData()->inRaceData()->GetCurCompeteData(); }

// The match under way, its first banner gone.
void StartMatch(Driver& driver) {
  OpenMatch(driver);
  driver.Tap("Pop_TourneyWaiteStart/Start");
  driver.Until("hidden Pop_TourneyRoundChange", 6);
}

const GalleryEntry kSelect("Pop_TourneySelect", [](Driver& driver) {
  OpenWorldMap(driver);
  Pop_TourneySelect::Open();
});

// The second cup, still locked behind its conditions.
const GalleryEntry kSelectLocked("Pop_TourneySelect.Locked", [](Driver& driver) {
  OpenWorldMap(driver);
  Pop_TourneySelect::Open();
  driver.Tap("Pop_TourneySelect.m_UIBtn_Next");
  driver.Wait(1);
});

const GalleryEntry kSchedule("Pop_TourneySchedule", [](Driver& driver) {
  OpenWorldMap(driver);
  const auto round = EnterCup(false);
  round->SetStartTime(TimeHelper::GetServerTime() + 1800);
  Pop_TourneySchedule::Open();
});

// The map's cup button counting down to the next round.
const GalleryEntry kMapButton("Window_WordMap_Tourney", [](Driver& driver) {
  const auto world = GameDataMgr::_RouteUserData();
  int signed_ = 0;
  for (const auto& [id, route] : GameDataMgr::TAStoreCfgs()->allTravelRouteCfgD()) {
    if (signed_++ == kRoutesToOpen) break;
    world->OnFindRoute(id);
    world->OnOpenUpRoute(id);
  }
  EnterCup(false)->SetStartTime(TimeHelper::GetServerTime() + 1800);
  FBtn_Spot::ClickInvoke();
  // The guides' word on so many signed routes waits for another time.
  do {
    PopMgr::Instance()->CloseAll();
    driver.Wait(1);
  } while (PopMgr::Instance()->GetNowActivePopAmount() > 0);
});

const GalleryEntry kWaiteStart("Pop_TourneyWaiteStart", &OpenMatch);

const GalleryEntry kMatch("Window_Tourney", [](Driver& driver) {
  StartMatch(driver);
  driver.Wait(1);
});

// The match at a venue of the cup's pool: the race drives past that venue's scenery.
std::function<void(Driver&)> MatchAt(const std::string& venueId) {
  return [venueId](Driver& driver) {
    const auto round = EnterCup(false);
    StateView::Write(
        "TourneyUserData.m_InRaceData.m_InRaceRoundDataDic." + round->cfgID() + ".m_CompeteTourneyTAStoreID", venueId);
    TourneyObserver::OpenRace(true);
    driver.Until("visible Pop_TourneyWaiteStart", 10);
    driver.Tap("Pop_TourneyWaiteStart/Start");
    driver.Until("hidden Pop_TourneyRoundChange", 6);
    driver.Wait(1);
  };
}

const GalleryEntry kMatchInTheDesert("Window_Tourney_Desert", MatchAt("TourneyVenue_1005"));
const GalleryEntry kMatchInTheSnow("Window_Tourney_Snow", MatchAt("TourneyVenue_1006"));

// The marks on the progress bar: the round's spots signed, so only its services, not set up, are grey.
const GalleryEntry kStationMarks("Window_Tourney_StationMarks", [](Driver& driver) {
  const auto round = EnterCup(false);
  const auto world = GameDataMgr::_RouteUserData();
  for (const auto& station : round->stationDataL()) {
    if (station->stationType() != ETourneyStationType::Spot) continue;
    world->OnFindRoute(station->cfgID());
    world->OnOpenUpRoute(station->cfgID());
    world->OnSignRoute(station->cfgID());
  }
  TourneyObserver::OpenRace(true);
  driver.Until("visible Pop_TourneyWaiteStart", 10);
  driver.Tap("Pop_TourneyWaiteStart/Start");
  driver.Until("hidden Pop_TourneyRoundChange", 6);
  // The guides' word on the signed routes waits for another time.
  PopMgr::Instance()->CloseAll();
  driver.Wait(1);
});

// A station of the round come in and standing in the middle of the race: the bus ride's building of a service's kind,
// or of a spot with the place's picture on its sign.
std::function<void(Driver&)> StationStop(ETourneyStationType type) {
  return [type](Driver& driver) {
    StartMatch(driver);
    const auto& stations = MatchRound()->stationDataL();
    const auto station =
        std::ranges::find_if(stations, [type](const auto& each) { return each->stationType() == type; });
    if (station == stations.end()) throw DriveFailure("the round has no station of that kind");
    const auto view = ViewMgr::Instance()->Find<View_Tourney>("View_Tourney");
    type == ETourneyStationType::Service ? view->StationServicceEnter((*station)->cfgID())
                                         : view->StationSpotEnter((*station)->cfgID());
    driver.Wait(1.5);
  };
}

const GalleryEntry kServiceStation("Window_Tourney_ServiceStation", StationStop(ETourneyStationType::Service));
const GalleryEntry kSpotStation("Window_Tourney_SpotStation", StationStop(ETourneyStationType::Spot));

// A banner held still over the match: the player's turn, or the longest of its words, the rival's win.
std::function<void(Driver&)> Banner(bool rivalWins) {
  return [rivalWins](Driver& driver) {
    StartMatch(driver);
    const std::string role =
        rivalWins ? MatchRound()->competeRoleID() : GameDataMgr::TGCfgs()->GetConfig(kGuide)->RoleID;
    const auto banner = Pop_TourneyRoundChange::Open(Pop_TourneyRoundChangeOpenArgs{rivalWins, rivalWins, 1, role});
    // Stopped where its clip holds it in the middle of the screen.
    const Ref<Animator> clip = banner->node()->GetComponent<Animator>();
    clip->Play(rivalWins ? "Pop_TourneyRoundChange_GameEnd" : "Pop_TourneyRoundChange_RoundChange", 0.5f);
    driver.Step();
    clip->speed = 0;
  };
}

const GalleryEntry kRoundChange("Pop_TourneyRoundChange", Banner(false));
const GalleryEntry kRivalWins("Pop_TourneyRoundChange_RivalWins", Banner(true));

// The end of a round shows over its match.
const GalleryEntry kTourneyWon("Pop_TourneySettlement_Won", [](Driver& driver) {
  StartMatch(driver);
  MatchRound()->SetResult(ETourneyRoundResult::Won);
  Pop_TourneySettlement::Open();
  driver.Wait(4);
});

const GalleryEntry kTourneyLost("Pop_TourneySettlement_Lost", [](Driver& driver) {
  StartMatch(driver);
  MatchRound()->SetResult(ETourneyRoundResult::Lost);
  Pop_TourneySettlement::Open();
});

// Met on the road of the match.
const GalleryEntry kCantGo("Pop_TourneyStationCantGo", [](Driver& driver) {
  StartMatch(driver);
  const auto& stations = MatchRound()->stationDataL();
  Pop_TourneyStationCantGo::Open(Common_GeneralArgs{stations.empty() ? OpenData() : OpenData(stations.front())});
});

}  // namespace
