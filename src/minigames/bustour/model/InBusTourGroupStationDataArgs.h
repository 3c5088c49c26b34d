#pragma once

#include "minigames/bustour/model/BusTourGroupEliminateDataArgs.h"

ENUM(EInBusTourGroupStationType, Start, Spot, Service, End)
// A station is passed however the bus left it: won, lost or skipped.
ENUM(EBusStationStatus, Ahead, Reached, TargetsMet, Passed)

// One stop of a bus trip. It makes its board when the bus first arrives.
class InBusTourGroupStationDataArgs {
 public:
  // Developer switch: every new board gets a cross piece.
  static inline bool m_MustSpawnBusTGroupSpcuEle = false;

  InBusTourGroupStationDataArgs() = default;
  // `id` is the route of a spot station or the service of a service station.
  explicit InBusTourGroupStationDataArgs(EInBusTourGroupStationType type, const std::string& id = "");

  EInBusTourGroupStationType stationType() const { return m_StationType; }
  EBusStationStatus stationStatus() const { return m_StationStatus; }
  std::string routeID() const { return m_RouteID.value_or(""); }
  std::string serviceID() const { return m_ServiceID.value_or(""); }
  int skillSpawnSpcuCount() const { return m_SkillSpawnSpcuCount; }
  const Shared<BusTourGroupEliminateDataArgs>& eliminateData() const { return m_EliminateData; }

  // A spot whose route is signed, or a signed service: a stop with a board to play.
  bool IsValidStation() const;
  std::string GetStationName() const;
  // Does not save; go through BusTourGroupUserData.
  void ChangeStatus(EBusStationStatus status, const std::string& storeId, const std::string& guideId);

  Shared<BusTourGroupEliminateDataArgs> SpawnAEliminateData(const std::string& storeId, const std::string& guideId);
  // Two or three properties to clear; the better the guide, the fewer pieces of each.
  static BusTourGroupEliminateDataArgs::Counts SpawnATargetData(const std::string& storeId, const std::string& guideId);
  // A full board. Only a station's first board has a chance of a cross piece.
  BusTourGroupEliminateDataArgs::Cells SpawnAEliminateGridData(const std::string& storeId);

 private:
  bool RollForCross();

  EInBusTourGroupStationType m_StationType = EInBusTourGroupStationType::Start;
  int m_SkillSpawnSpcuCount = 0;  // rolls for a cross piece, won or not
  std::optional<std::string> m_RouteID;
  std::optional<std::string> m_ServiceID;
  EBusStationStatus m_StationStatus = EBusStationStatus::Ahead;
  Shared<BusTourGroupEliminateDataArgs> m_EliminateData;
  FIELDS(m_StationType, m_SkillSpawnSpcuCount, m_RouteID, m_ServiceID, m_StationStatus, m_EliminateData)
};
