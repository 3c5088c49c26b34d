#include "drive/crash/CrashActivities.h"

#include "data/GameDataMgr.h"
#include "drive/BusTourSetUp.h"
#include "drive/Driver.h"
#include "drive/ExploreSetUp.h"
#include "drive/TourneySetUp.h"
#include "drive/monkey/Monkey.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/screens/Window_BusTourGroup.h"
#include "minigames/explore/scene/ExploreGrid.h"
#include "minigames/explore/screens/ExploreOpenArgs.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/observers/TourneyObserver.h"
#include "tourney/screens/Window_Tourney.h"
#include "ui/UIMgr.h"
#include "ui/screens/WindowMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

// How long a launch may take to offer the game again, with what greets a returning player in the way.
constexpr double kOfferSeconds = 30;
// After going on, the game must take this many moves.
constexpr int kMovesAfterGoingOn = 5;
constexpr double kMoveSeconds = 20;

// What greets a player on the street after an hour away.
const char* const kGreetings[] = {"Pop_RateUs/Close", "Pop_Story/Next", "Pop_Story/Close",
                                  "Pop_NewTGInfo.m_UIBtn_Continue", "Pop_News/Close"};
// What a launch offers to go on with, by the text of the offer's agree button.
constexpr const char* kTripOffer = "Carry on";
constexpr const char* kRoundOffer = "Continue";
// The street is quiet once no popup has been open for this long: the launch has made its offers.
constexpr double kQuietSeconds = 1;
constexpr double kSettleSeconds = 10;

std::string Offer(std::string_view agree) { return fmt::format("\"{}\" in Pop_CommonTip", agree); }

// A trip or a run that an earlier round left behind, offered again when another is wanted, is given up, so that the
// game that is started next is the only one under way.
bool DeclineOtherOffer(Driver& driver, std::string_view wanted) {
  for (const char* agree : {kTripOffer, kRoundOffer}) {
    if (agree != wanted && driver.Holds("visible " + Offer(agree))) {
      driver.Tap("Pop_CommonTip.m_UIBtn_Cancel");
      return true;
    }
  }
  return false;
}

void TapGreetings(Driver& driver) {
  for (const char* greeting : kGreetings) driver.TryTap(greeting);
}

std::string PickGuide(uint64_t seed) {
  std::vector<std::string> recruited;
  for (const auto& row : GameDataMgr::TGCfgs()->GetCfgByTag(ETGTags::ShowInTGMap)) {
    if (GameDataMgr::_TGUserData()->TGIsRecruit(row->ID)) recruited.push_back(row->ID);
  }
  if (recruited.empty()) throw DriveFailure("the agency has no guide");
  return recruited[seed % recruited.size()];
}

// The first store, in the map's order, whose spots are all signed or all still to find.
std::string PickStore(bool signedSpots) {
  const auto world = GameDataMgr::_RouteUserData();
  for (const auto& store : GameDataMgr::TAStoreCfgs()->datas) {
    if (!world->CheckTAStoreIsBuild(store->ID)) continue;
    const bool allSigned = std::ranges::all_of(store->TravelRouteCfgs,
                                               [&](const auto& route) { return world->CheckRouteIsSign(route->ID); });
    if (allSigned == signedSpots) return store->ID;
  }
  throw DriveFailure(signedSpots ? "no store has all its spots signed" : "no store has spots left to find");
}

Ref<Window_Tourney> Match() { return WindowMgr::Instance()->Find<Window_Tourney>(); }

bool IsTripUnderWay() {
  return Window_BusTourGroup::Find() && GameDataMgr::_BusTourGroupUserData()->curInBusTourGroupData();
}

bool IsRoundUnderWay() {
  const auto& run = GameDataMgr::_TourneyUserData()->inRaceData();
  return Match() && run && run->GetCurCompeteData();
}

// A new run of the first cup, whose first round starts with the guide: what signing up and the round's preparation
// do, less the fee.
void StartRound(Driver& driver, const std::string& guide) {
  const auto tourney = GameDataMgr::_TourneyUserData();
  tourney->ReportTourney(GameDataMgr::TourneyCfgs()->datas.front()->ID);
  tourney->SpawnTourneySchedule();
  const auto round = tourney->inRaceData()->GetNextCompeteData();
  if (!round) throw DriveFailure("the cup has no round");
  tourney->SetCurRoundTourneyPlayerTG(round->cfgID(), guide);
  TourneyObserver::OpenRace(true);
  driver.Until("visible Pop_TourneyWaiteStart", kOfferSeconds);
  driver.Tap("Pop_TourneyWaiteStart/Start");
}

void PlayTrip(Driver& driver, Monkey& monkey) {
  const auto window = Window_BusTourGroup::Find();
  if (driver.TryTap("Window_BusTourGroup/StartEliminate")) return;
  if (driver.TryTap("Pop_Story_TGroup/Sol_ChatChooseCell")) return;
  if (!UIMgr::Instance()->HaveAnyPop() && driver.Holds("visible Window_BusTourGroup/Board") && !window->IsBoardBusy() &&
      window->CheckHaveAnyEliminateEle()) {
    return TapBusTourGroup(driver);
  }
  monkey.Act();
}

void PlayExplore(Driver& driver, Monkey& monkey) {
  // A popup that opens on the step's frame, as a customer who comes by, is the monkey's.
  const auto cell = ExploreStepTarget(WindowMgr::Instance()->Find<Window_ExploreGame>());
  if (cell && driver.TryTap(cell->node())) return driver.Wait(1);
  monkey.Act();
}

void PlayRound(Driver& driver, Monkey& monkey) {
  if (driver.TryTap("Pop_TourneyWaiteStart/Start") || driver.TryTap("Pop_TourneyStationCard/Card")) return;
  if (!UIMgr::Instance()->HaveAnyPop() && driver.Holds("visible Window_Tourney/Self/m_Tran_SelfHighlight")) {
    TapTourneyGroup(driver);
    return driver.Wait(1.5);
  }
  monkey.Act();
}

// Until the game offers to go on, by the text of its agree button; then takes the offer up or declines it.
void AnswerOffer(Driver& driver, const std::string& agree, bool takeUp) {
  const std::string offer = Offer(agree);
  driver.Until(
      [&] {
        if (driver.Holds("visible " + offer)) return true;
        if (!DeclineOtherOffer(driver, agree)) TapGreetings(driver);
        return false;
      },
      kOfferSeconds);
  driver.Tap(takeUp ? TapTarget(offer) : TapTarget("Pop_CommonTip.m_UIBtn_Cancel"));
  driver.Until("hidden Pop_CommonTip", kOfferSeconds);
}

// The game takes moves again: each comes within its time.
void MakeMoves(Driver& driver, Monkey& monkey, CrashActivity activity) {
  for (int move = 0; move < kMovesAfterGoingOn && CrashActivities::IsUnderWay(activity); ++move) {
    CrashActivities::Play(driver, monkey, activity);
  }
}

bool GoOnWithTrip(Driver& driver, Monkey& monkey, bool takeUp) {
  const auto bus = GameDataMgr::_BusTourGroupUserData();
  if (!bus->curInBusTourGroupData()) return false;
  AnswerOffer(driver, kTripOffer, takeUp);
  if (!takeUp) {
    if (bus->curInBusTourGroupData()) throw DriveFailure("the trip is still there after it was given up");
    return true;
  }
  driver.Until("visible Window_BusTourGroup", kOfferSeconds);
  driver.Until([] { return !IsTripUnderWay() || !Window_BusTourGroup::Find()->IsBoardBusy(); }, kMoveSeconds);
  if (driver.Holds("visible Window_BusTourGroup/Board")) CheckBusBoardShowsSave();
  MakeMoves(driver, monkey, CrashActivity::BusTrip);
  return true;
}

bool GoOnWithRound(Driver& driver, Monkey& monkey, bool takeUp) {
  const auto tourney = GameDataMgr::_TourneyUserData();
  if (!tourney->inRaceData() || !tourney->inRaceData()->GetCurCompeteData()) return false;
  AnswerOffer(driver, kRoundOffer, takeUp);
  if (!takeUp) {
    if (tourney->inRaceData()) throw DriveFailure("the cup is still under way after it was given up");
    return true;
  }
  driver.Until("visible Pop_TourneyWaiteStart", kOfferSeconds);
  if (!Match()) throw DriveFailure("the match did not open");
  MakeMoves(driver, monkey, CrashActivity::TourneyRound);
  return true;
}

// An explore left in the middle is over: nothing of it is kept.
void CheckExploreIsOver(Driver& driver) {
  driver.Wait(1);
  if (WindowMgr::Instance()->Find<Window_ExploreGame>()) throw DriveFailure("the explore left in the middle is open");
}

}  // namespace

void CrashActivities::Settle(Driver& driver) {
  const double end = Host::RealSeconds() + kSettleSeconds;
  double quietSince = Host::RealSeconds();
  while (Host::RealSeconds() < end && Host::RealSeconds() - quietSince < kQuietSeconds) {
    if (UIMgr::Instance()->HaveAnyPop()) {
      quietSince = Host::RealSeconds();
      if (!DeclineOtherOffer(driver, "")) TapGreetings(driver);
    }
    driver.Step();
  }
}

void CrashActivities::Start(Driver& driver, CrashActivity activity, uint64_t seed) {
  switch (activity) {
    case CrashActivity::Anything:
      return;
    case CrashActivity::BusTrip:
      if (!IsTripUnderWay()) StartBusTrip(PickStore(true), PickGuide(seed));
      return driver.Until([] { return IsTripUnderWay(); }, kOfferSeconds);
    case CrashActivity::Explore:
      if (!Window_ExploreGame::Open({PickStore(false), PickGuide(seed), {}})) {
        throw DriveFailure("the explore did not open");
      }
      return driver.Until("visible Window_ExploreGame", kOfferSeconds);
    case CrashActivity::TourneyRound:
      if (!IsRoundUnderWay()) StartRound(driver, PickGuide(seed));
      return driver.Until([] { return IsRoundUnderWay(); }, kOfferSeconds);
  }
}

bool CrashActivities::IsUnderWay(CrashActivity activity) {
  switch (activity) {
    case CrashActivity::Anything:
      return true;
    case CrashActivity::BusTrip:
      return IsTripUnderWay();
    case CrashActivity::Explore:
      return static_cast<bool>(WindowMgr::Instance()->Find<Window_ExploreGame>());
    case CrashActivity::TourneyRound:
      return IsRoundUnderWay();
  }
  return false;
}

void CrashActivities::Play(Driver& driver, Monkey& monkey, CrashActivity activity) {
  switch (activity) {
    case CrashActivity::Anything:
      return monkey.Act();
    case CrashActivity::BusTrip:
      return PlayTrip(driver, monkey);
    case CrashActivity::Explore:
      return PlayExplore(driver, monkey);
    case CrashActivity::TourneyRound:
      return PlayRound(driver, monkey);
  }
}

bool CrashActivities::GoOn(Driver& driver, Monkey& monkey, CrashActivity activity, bool takeUp) {
  switch (activity) {
    case CrashActivity::Anything:
      return false;
    case CrashActivity::BusTrip:
      return GoOnWithTrip(driver, monkey, takeUp);
    case CrashActivity::Explore:
      CheckExploreIsOver(driver);
      return false;
    case CrashActivity::TourneyRound:
      return GoOnWithRound(driver, monkey, takeUp);
  }
  return false;
}
