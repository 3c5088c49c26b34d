// Set-up lines for the bus trip: a shortcut past its set-up and route puzzle, which bus-setup.play reaches by taps,
// and a player's pick on a board.

#include "drive/BusTourSetUp.h"

#include "core/MString.h"
#include "data/GameSettings.h"
#include "drive/DriveFailure.h"
#include "drive/Driver.h"
#include "drive/script/ScriptCommand.h"
#include "hall/model/AffectUserData.h"
#include "minigames/bustour/board/BusTourEliminateEle.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/model/BusTourTuning.h"
#include "minigames/bustour/scene/View_BusTourGroup.h"
#include "minigames/bustour/screens/Window_BusTourGroup.h"
#include "tourguides/model/TGUserData.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

using StationType = EInBusTourGroupStationType;

Ref<View_BusTourGroup> StartBusTrip(const std::string& storeId, const std::string& guideId) {
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig(storeId);
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(storeId);
  if (!store || !area) throw DriveFailure("there is no store " + storeId);
  if (GameDataMgr::_TGUserData()->GetTGLv(guideId) < 1) throw DriveFailure("the agency has no guide " + guideId);
  const auto worldMap = GameDataMgr::_RouteUserData();
  CurInBusTourGroupDataArgs::Stations stations{MakeShared<InBusTourGroupStationDataArgs>(StationType::Start)};
  for (const auto& route : store->TravelRouteCfgs) {
    if (worldMap->CheckRouteIsSign(route->ID)) {
      stations.push_back(MakeShared<InBusTourGroupStationDataArgs>(StationType::Spot, route->ID));
    }
  }
  if (stations.size() < 2) throw DriveFailure("the store " + storeId + " has no signed spot");
  // The services stand after the first spot, as a drawn route passes them on its way.
  for (const std::string& service : area->ServiceIds) {
    if (worldMap->GetSpotServiceLv(service) > 0) {
      stations.insert(stations.begin() + 2, MakeShared<InBusTourGroupStationDataArgs>(StationType::Service, service));
    }
  }
  stations.push_back(MakeShared<InBusTourGroupStationDataArgs>(StationType::End));
  const auto bus = GameDataMgr::_BusTourGroupUserData();
  bus->SetInBusCusNum(GameDataMgr::_AffectUserData()->vehicleCusNumLimit());
  bus->StartBusTourGroup(guideId, storeId, Tuning<BusTourTuning>()->BusTGroupBasePower, std::move(stations));
  return View_BusTourGroup::OpenRide();
}

void TapBusTourGroup(Driver& driver, bool smallest) {
  const auto window = Window_BusTourGroup::Find();
  if (!window) throw DriveFailure("the trip window is not open");
  if (window->IsBoardBusy()) return;
  const BusTourBoard board = window->CurBoard();
  std::optional<BusTourCellPos> tapAt;
  size_t chosen = 0;
  for (const BusTourCellPos pos : board.CellOrder()) {
    const size_t size = board.Clearable(pos).size();
    if (size == 0) continue;
    const bool cross = board.At(pos)->type == EEliminate::SpcuCross;
    if (!tapAt || cross || (smallest ? size < chosen : size > chosen)) {
      tapAt = pos;
      chosen = size;
    }
    if (cross) break;
  }
  if (!tapAt) return;
  driver.Tap(window->eliminateGridDic().at(*tapAt)->node());
}

// A piece whose group is too small to clear, as a player who taps without looking.
static void TapLoneBusTourPiece(Driver& driver) {
  const auto window = Window_BusTourGroup::Find();
  if (!window) throw DriveFailure("the trip window is not open");
  const BusTourBoard board = window->CurBoard();
  for (const BusTourCellPos pos : board.CellOrder()) {
    if (!board.At(pos) || !board.Clearable(pos).empty()) continue;
    return driver.Tap(window->eliminateGridDic().at(pos)->node());
  }
  throw DriveFailure("every piece on the board is in a group that clears");
}

void CheckBusBoardShowsSave() {
  const auto window = Window_BusTourGroup::Find();
  const auto station = window ? window->curNotPassStationData() : nullptr;
  if (!station || !station->eliminateData()) throw DriveFailure("no station's board is open");
  const BusTourBoard shown = window->CurBoard();
  const auto& saved = station->eliminateData()->eliminateGridDataL();
  if (std::ssize(saved) != std::ssize(shown.CellOrder())) throw DriveFailure("the saved board has missing cells");
  for (const auto& cell : saved) {
    const auto& piece = shown.At({static_cast<int>(cell.m_X), static_cast<int>(cell.m_Y)});
    if (!piece || piece->type != cell.m_EleType) {
      throw DriveFailure(MString::Format("the cell {0},{1} shows another piece than the saved {2}", cell.m_X, cell.m_Y,
                                         EnumName(cell.m_EleType)));
    }
  }
}

namespace {

// bus-trip STORE GUIDE: what the puzzle's departure does with a route through the store's signed spots and services:
// the bus fills up, the trip starts with the base fuel, and the ride opens.
const ScriptCommand kTrip("bus-trip", [](Driver&, Words& words) {
  const std::string storeId = words.Take("the store");
  StartBusTrip(storeId, words.Take("the guide"));
});

// bus-tap-group [smallest|lone]: taps a piece of the largest group on the station's board, or of the smallest, as a
// player who plays badly. The cross counts as the largest. Nothing while the board is settling. `lone` taps a piece
// that clears nothing, and fails when there is none.
const ScriptCommand kTapGroup("bus-tap-group", [](Driver& driver, Words& words) {
  const std::string how = words.AtEnd() ? "" : words.Take("smallest or lone");
  if (how == "lone") return TapLoneBusTourPiece(driver);
  TapBusTourGroup(driver, how == "smallest");
});

// service-level SERVICE LEVEL: the spot service stands at that level, as the world map's explorers leave it.
const ScriptCommand kServiceLevel("service-level", [](Driver&, Words& words) {
  const std::string serviceId = words.Take("the service");
  const auto level = ParseInteger(words.Take("the level"));
  if (!level || *level < 0) throw DriveFailure("the level must be a whole number");
  const auto service = GameDataMgr::_RouteUserData()->GetSpotServiceData(serviceId);
  if (!service) throw DriveFailure("there is no service " + serviceId);
  service->SetLv(*level);
  GameDataMgr::_RouteUserData()->SaveData();
});

// bus-board-shows-save: see CheckBusBoardShowsSave.
const ScriptCommand kShowsSave("bus-board-shows-save", [](Driver&, Words&) { CheckBusBoardShowsSave(); });

}  // namespace
