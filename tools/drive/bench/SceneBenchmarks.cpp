// What a frame costs in the scenes away from the hall: the world map, a tourney match and the bus ride.

#include <numeric>

#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "drive/AdvancedGame.h"
#include "drive/BusTourSetUp.h"
#include "drive/TourneySetUp.h"
#include "drive/bench/Benchmark.h"
#include "minigames/bustour/screens/Window_BusTourGroup.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TGroupUserDataArgs.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/observers/TourneyObserver.h"
#include "ui/UIMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/hud/WorldMapButtons.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/scene/WorldMapScene.h"

namespace {

constexpr int kLogicFrames = 60 * 60, kDrawnFrames = 10 * 60, kFirstFrames = 10, kBareFrames = 600, kQuickFrames = 5;
constexpr int kNormalWidth = 540, kNormalHeight = 960;
constexpr double kSettleSeconds = 3;
// The player moves about this often in a match or at a bus stop.
constexpr int kFramesPerMove = 90;

double Mean(const std::vector<double>& times) { return std::reduce(times.begin(), times.end()) / times.size(); }

// Every store built, every spot signed, every partner at its last level, and a tour group out with each guide.
void CompleteWorld() {
  const auto world = GameDataMgr::_RouteUserData();
  for (const auto& store : GameDataMgr::TAStoreCfgs()->datas) {
    if (!world->CheckTAStoreIsBuild(store->ID) && world->BuildTAStore(store->ID)) {
      world->OnTAStoreBuildedWaiteCheck({store->ID});
      world->OnTAStoreBuilded({store->ID});
    }
    for (const auto& route : store->TravelRouteCfgs) {
      if (!world->CheckRouteIsSign(route->ID)) world->OnSignRoute(route->ID);
    }
  }
  for (const auto& service : GameDataMgr::SpotServiceCfgs()->datas) {
    if (const auto saved = world->GetSpotServiceData(service->ID)) saved->SetLv(service->maxLv);
  }
  world->SaveData();

  const auto groups = GameDataMgr::_TGroupDispatchUserData();
  const auto& stores = GameDataMgr::TAStoreCfgs()->datas;
  size_t next = 0;
  for (const auto& guide : GameDataMgr::TGCfgs()->GetCfgByTag(ETGTags::ShowInTGMap)) {
    const std::string& store = stores[next++ % stores.size()]->ID;
    groups->GenTGroupMission(store);
    const auto group = groups->GetDataByTAStoreID(store, ETGroupStatus::Waiting);
    if (group && group->DispatchTG(guide->ID)) {
      MEventCentre::Broadcast(MEventType::OnTGroupDispatch, OnGeneralArgs{group});
    }
  }
}

size_t Walkers() {
  const auto map = ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  return map ? map->tGroupPointD().size() : 0;
}

// The scene's frames without drawing, with the player's moves between them untimed.
std::vector<double> TimeLogic(Driver& driver, int frames, const std::function<void()>& move) {
  std::vector<double> times;
  for (int frame = 0; frame < frames; ++frame) {
    if (move && frame % kFramesPerMove == 0) move();
    times.push_back(Benchmark::MillisecondsOf([&] { driver.Step(); }));
  }
  return times;
}

// The logic alone, where it is the scene's own, has no bare loop to go beside: the walkers on the map follow set
// trails, and a match is a board game between two turns.
void ReportScene(Driver& driver, bool quick, const std::string& name, bool logic,
                 const std::function<void()>& move = {}) {
  if (logic) {
    const std::vector<double> times = TimeLogic(driver, quick ? kQuickFrames : kLogicFrames, move);
    Benchmark::Report(name + "_logic_ms", Mean(times));
    Benchmark::Report(name + "_logic_worst_ms", std::ranges::max(times));
  }
  int frame = 0;
  const Benchmark::DrawFigures drawn = Benchmark::MeasureDrawing(
      driver, kNormalWidth, kNormalHeight,
      [&](int frames, const std::function<void()>& step) {
        for (int i = 0; i < frames; ++i) {
          if (move && ++frame % kFramesPerMove == 0) move();
          step();
        }
      },
      quick ? 1 : kFirstFrames, quick ? kQuickFrames : kDrawnFrames, quick ? kQuickFrames : kBareFrames);
  Benchmark::Report(name + "_draw_cpu_ms", Mean(drawn.processor), drawn.bare.processor);
  Benchmark::Report(name + "_draw_ms", Mean(drawn.whole), drawn.bare.mean);
  Benchmark::Report(name + "_draw_first_ms", std::ranges::max(drawn.first), drawn.bareWhole.worst);
  Benchmark::Report(name + "_draw_blends", static_cast<double>(drawn.blends));
}

std::string FirstGuide() { return GameDataMgr::TGCfgs()->GetCfgByTag(ETGTags::ShowInTGMap).front()->ID; }

void PlayMatch(Driver& driver) {
  if (driver.TryTap("Pop_TourneyWaiteStart/Start") || driver.TryTap("Pop_TourneyStationCard/Card")) return;
  if (!UIMgr::Instance()->HaveAnyPop() && driver.Holds("visible Window_Tourney/Self/m_Tran_SelfHighlight")) {
    TapTourneyGroup(driver);
  }
}

void PlayRide(Driver& driver) {
  const auto window = Window_BusTourGroup::Find();
  if (!window || driver.TryTap("Window_BusTourGroup/StartEliminate")) return;
  if (driver.TryTap("Pop_Story_TGroup/Sol_ChatChooseCell") || driver.TryTap("Pop_Story_TGroup/Next")) return;
  if (!UIMgr::Instance()->HaveAnyPop() && driver.Holds("visible Window_BusTourGroup/Board") && !window->IsBoardBusy())
    TapBusTourGroup(driver);
}

}  // namespace

// The map zoomed out over the whole world, with each store's pin and its partners', and the walkers on their trails.
void Benchmark::Map(Driver& driver, bool quick) {
  StartAdvancedGame(driver);
  CompleteWorld();
  FBtn_Spot::ClickInvoke();
  driver.Until("visible Window_WordMap");
  driver.Wait(kSettleSeconds);
  const auto map = ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  map->FocusToTargetPoint(map->node()->Position(), Vector3(GameDataMgr::GameSettings()->wmMinScale()), {}, -1, false,
                          false);
  driver.Wait(kSettleSeconds);
  PopMgr::Instance()->CloseAll();
  ReportScene(driver, quick, "map", true);
  Report("map_walkers", static_cast<double>(Walkers()));
  if (!quick) driver.Shot("bench-map");
}

// The first round of the first cup, the player taking the largest group whenever it is their move.
void Benchmark::Match(Driver& driver, bool quick) {
  StartAdvancedGame(driver);
  const auto tourney = GameDataMgr::_TourneyUserData();
  tourney->ReportTourney(GameDataMgr::TourneyCfgs()->datas.front()->ID);
  tourney->SpawnTourneySchedule();
  tourney->SetCurRoundTourneyPlayerTG(tourney->inRaceData()->GetNextCompeteData()->cfgID(), FirstGuide());
  TourneyObserver::OpenRace(true);
  driver.Until("visible Pop_TourneyWaiteStart");
  driver.Tap("Pop_TourneyWaiteStart/Start");
  driver.Wait(kSettleSeconds);
  ReportScene(driver, quick, "match", true, [&] { PlayMatch(driver); });
  if (!quick) driver.Shot("bench-match");
}

// A trip through the first store's spots: the bus on the road, and the boards at its stops played as they come.
void Benchmark::Ride(Driver& driver, bool quick) {
  StartAdvancedGame(driver);
  StartBusTrip(GameDataMgr::TAStoreCfgs()->datas.front()->ID, FirstGuide());
  driver.Until("visible Window_BusTourGroup");
  driver.Wait(kSettleSeconds);
  ReportScene(driver, quick, "ride", false, [&] { PlayRide(driver); });
  if (!quick) driver.Shot("bench-ride");
}
