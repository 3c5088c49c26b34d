/*
 * Builds one stop of a bus trip and rolls the board played there. ChangeStatus starts it: the
 * first time a valid station is set to Reached it makes the board, drawing the targets first and
 * then the grid of pieces. A board once made is kept, so setting Reached again does not roll a new
 * one. The store's table row, the guide's score and the trip's count of cross rolls feed the
 * draws.
 */
#include "minigames/bustour/model/InBusTourGroupStationDataArgs.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "hall/model/AffectUserData.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "tourguides/model/TGUserData.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

using StationType = EInBusTourGroupStationType;
using Board = BusTourGroupEliminateDataArgs;

// A station's budget of pieces is split like this: each target gets a floor, then a share of what is still left.
constexpr int64_t kSmallestBudget = 10;
constexpr int64_t kSmallestFloor = 3;
constexpr int64_t kSmallBudgetLimit = 30;  // up to here the floor is the smallest one
constexpr float kFloorShare = 0.1f;
constexpr float kLeastShare = 0.3f, kMostShare = 0.7f;
constexpr int kTwoTargetsPercent = 50;

constexpr int kCrossRollsPerTrip = 3;

}  // namespace

// Start and End stations leave both ids unset. A spot or service station sets its own id and
// stores an empty text for the other; an empty id is logged, but the station is still made.
InBusTourGroupStationDataArgs::InBusTourGroupStationDataArgs(StationType type, const std::string& id)
    : m_StationType(type) {
  if (type != StationType::Spot && type != StationType::Service) return;
  const bool isSpot = type == StationType::Spot;
  m_RouteID = isSpot ? id : "";
  m_ServiceID = isSpot ? "" : id;
  if (id.empty()) Log::e("InBusTourGroupStationDataArgs", isSpot ? "需要传入景点id参数" : "需要传入服务商id参数");
}

bool InBusTourGroupStationDataArgs::IsValidStation() const {
  const auto worldMap = GameDataMgr::_RouteUserData();
  if (m_StationType == StationType::Spot) return worldMap->CheckRouteIsSign(routeID());
  return m_StationType == StationType::Service && worldMap->GetSpotServiceLv(serviceID()) > 0;
}

std::string InBusTourGroupStationDataArgs::GetStationName() const {
  if (m_StationType == StationType::Spot) {
    if (const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(routeID()))
      return _ToLanguage(place->NameID);
  } else if (m_StationType == StationType::Service) {
    if (const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(serviceID()))
      return _ToLanguage(service->NameID);
  }
  return "";
}

void InBusTourGroupStationDataArgs::ChangeStatus(EBusStationStatus status, const std::string& storeId,
                                                 const std::string& guideId) {
  m_StationStatus = status;
  if (status == EBusStationStatus::Reached && !m_EliminateData && IsValidStation()) {
    m_EliminateData = SpawnAEliminateData(storeId, guideId);
  }
}

Shared<Board> InBusTourGroupStationDataArgs::SpawnAEliminateData(const std::string& storeId,
                                                                 const std::string& guideId) {
  Board::Counts targets = SpawnATargetData(storeId, guideId);
  return MakeShared<Board>(std::move(targets), SpawnAEliminateGridData(storeId));
}

Board::Counts InBusTourGroupStationDataArgs::SpawnATargetData(const std::string& storeId, const std::string& guideId) {
  const auto difficulty = static_cast<float>(GameDataMgr::TAStoreCfgs()->GetConfig(storeId)->BusTGroupDiffLv);
  // The lower bound of 1 keeps a zero score out of the division.
  const float score = std::clamp(static_cast<float>(GameDataMgr::_TGUserData()->GetTGScore(guideId)), 1.0f, 0x1p31f);
  const int64_t budget = std::max(CeilToLong(difficulty / score), kSmallestBudget);
  const int64_t floor =
      budget > kSmallBudgetLimit ? CeilToLong(kFloorShare * static_cast<float>(budget)) : kSmallestFloor;

  const std::vector properties{EEliminate::Property1, EEliminate::Property2, EEliminate::Property3};
  const int targetCount = Random::Range(0, 100) < kTwoTargetsPercent ? 2 : 3;
  // With a budget of 45 and two targets the floor is 5, so 35 is left. A share of 0.5 takes 18 and
  // leaves 17, and 0.5 again takes 9: the targets are 23 and 14, and the last 8 go unused.
  int64_t left = budget - floor * targetCount;
  Board::Counts targets;
  for (const EEliminate type : _GetRandElement(properties, targetCount)) {
    const int64_t share =
        std::max<int64_t>(CeilToLong(Random::Range(kLeastShare, kMostShare) * static_cast<float>(left)), 0);
    targets[type] = floor + share;
    left -= share;
  }
  return targets;
}

bool InBusTourGroupStationDataArgs::RollForCross() {
  const int rollsOnTrip = GameDataMgr::_BusTourGroupUserData()->GetTotalSkillSpawnSpcuEleCount();
  if (m_SkillSpawnSpcuCount > 0 || rollsOnTrip >= kCrossRollsPerTrip) return false;
  // Counted before the draw, so a miss uses up the station's single roll and one of the trip's
  // three.
  ++m_SkillSpawnSpcuCount;
  return Random::Range(0, 100) < GameDataMgr::_AffectUserData()->spawnBusTGroupSpcuElimateElePCT();
}

Board::Cells InBusTourGroupStationDataArgs::SpawnAEliminateGridData(const std::string& storeId) {
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig(storeId);
  // The roll stands first so that it is counted even when the switch is on.
  const bool hasCross = RollForCross() || m_MustSpawnBusTGroupSpcuEle;

  Board::Cells cells;
  for (int64_t x = 0; x < LongAt(store->EliminateGridSize, 0); ++x) {
    for (int64_t y = 0; y < LongAt(store->EliminateGridSize, 1); ++y) {
      const auto piece = _GetRandElementByWeight(store->EliminateEle);
      // An unknown type name in the table falls back to Property1.
      cells.push_back({x, y, ParseEnum<EEliminate>(piece->EleType).value_or(EEliminate::Property1), piece->Args});
    }
  }

  if (hasCross && !cells.empty()) {
    const auto replaced = cells.begin() + Random::Range(0, static_cast<int>(cells.size()));
    *replaced = {replaced->m_X, replaced->m_Y, EEliminate::SpcuCross, {}};
    // Moves the cross to the end of the list and closes the gap: a, b, c with b replaced becomes
    // a, c, cross. Its x and y stay, so from here list position no longer tells a piece's
    // coordinates.
    std::rotate(replaced, replaced + 1, cells.end());
    ServiceSkillTypeCfgs::Announce(EServiceSkillType::SpawnBusTGroupSpcuElimateEle);
  }
  return cells;
}
