#pragma once

#include "tourney/model/TourneySideUserDataArgs.h"

ENUM(ETourneyAwardType, Goods, Equip)
ENUM(ETourneyStationType, Spot, Service)
// A lost round stays under way until it is restarted or abandoned.
ENUM(ETourneyRoundStatus, NotPlayed = -1, UnderWay = 0, Won = 1)
ENUM(ETourneyRoundResult, Undecided = -1, Lost = 0, Won = 1)

// A stop along the race, where each side is dealt its cards.
class TourneyStationUserDataArgs {
 public:
  TourneyStationUserDataArgs() = default;
  TourneyStationUserDataArgs(std::string cfgId, ETourneyStationType type, std::vector<std::string> selfCards,
                             std::vector<std::string> enemyCards);

  ETourneyStationType stationType() const { return m_StationType; }
  // A route id or a service id.
  const std::string& cfgID() const { return m_CfgID; }
  const std::vector<std::string>& selfStationSkillIDL() const { return m_SelfStationSkillIDL; }
  const std::vector<std::string>& enemyStationSkillIDL() const { return m_EnemyStationSkillIDL; }

  // Whether each side has reached the station.
  bool selfIsTrriger() const { return m_SelfIsTrriger; }
  bool enemyIsTrriger() const { return m_EnemyIsTrriger; }
  void SetSelfIsTrriger() { m_SelfIsTrriger = true; }
  void SetEnemyIsTrriger() { m_EnemyIsTrriger = true; }
  void ReSet() { m_SelfIsTrriger = m_EnemyIsTrriger = false; }

 private:
  bool m_SelfIsTrriger = false;
  bool m_EnemyIsTrriger = false;
  ETourneyStationType m_StationType = ETourneyStationType::Spot;
  std::string m_CfgID;
  std::vector<std::string> m_SelfStationSkillIDL;
  std::vector<std::string> m_EnemyStationSkillIDL;
  FIELDS(m_SelfIsTrriger, m_EnemyIsTrriger, m_StationType, m_CfgID, m_SelfStationSkillIDL, m_EnemyStationSkillIDL)
};

// One round of the run under way. Nothing here saves; TourneyUserData does.
class TourneyInRaceRoundUserDataArgs {
 public:
  using Stations = std::vector<Shared<TourneyStationUserDataArgs>>;

  TourneyInRaceRoundUserDataArgs() = default;
  TourneyInRaceRoundUserDataArgs(std::string roundId, std::string venueId, std::string agencyId,
                                 std::optional<std::string> roleId, ETourneyAwardType awardType, std::string awardId,
                                 int64_t awardAmount);

  const std::string& cfgID() const { return m_CfgID; }
  // The venue, the rival agency and the character who stands for it.
  const std::string& competeTourneyTAStoreID() const { return m_CompeteTourneyTAStoreID; }
  const std::string& competeTAID() const { return m_CompeteTAID; }
  std::string competeRoleID() const { return m_CompeteRoleID.value_or(""); }

  // A goods id or a facility level id; empty when the round has no award.
  const std::string& awardCfgID() const { return m_AwardCfgID; }
  ETourneyAwardType awardType() const { return m_AwardType; }
  int64_t awardAmount() const { return m_AwardAmount; }

  ETourneyRoundStatus status() const { return m_Status; }
  // Announces the change.
  void ChangeStatus(ETourneyRoundStatus status);
  ETourneyRoundResult result() const { return m_Result; }
  void SetResult(ETourneyRoundResult result) { m_Result = result; }
  // The earliest time at which it may be played.
  int64_t startTime() const { return m_StartTime; }
  void SetStartTime(int64_t time) { m_StartTime = time; }
  const std::string& playerTGID() const { return m_PlayerTGID; }
  void SetPlayerTG(std::string guideId) { m_PlayerTGID = std::move(guideId); }

  // None until the round is launched.
  const Shared<TourneySideUserDataArgs>& selfData() const { return m_SelfData; }
  const Shared<TourneySideUserDataArgs>& enemyData() const { return m_EnemyData; }
  void SetPlayerData(Shared<TourneySideUserDataArgs> side) { m_SelfData = std::move(side); }
  void SetEnemyData(Shared<TourneySideUserDataArgs> side) { m_EnemyData = std::move(side); }
  // The targets of a side led by that guide; none for an unknown guide or level.
  TourneyEleCounts CaluteTargetByTG(const std::string& tourneyId, const std::string& guideId, int64_t level) const;

  const Stations& stationDataL() const { return m_StationDataL; }
  void SetStationDataL(Stations stations) { m_StationDataL = std::move(stations); }
  // Draws up to three of the venue's spots and services, and deals their cards.
  void SpawnRoundStationData();

 private:
  ETourneyAwardType m_AwardType = ETourneyAwardType::Goods;
  ETourneyRoundStatus m_Status = ETourneyRoundStatus::NotPlayed;
  ETourneyRoundResult m_Result = ETourneyRoundResult::Undecided;
  int64_t m_StartTime = 0;
  int64_t m_AwardAmount = 0;
  std::string m_CfgID;
  std::string m_CompeteTourneyTAStoreID;
  std::string m_CompeteTAID;
  std::optional<std::string> m_CompeteRoleID;
  std::string m_PlayerTGID;
  std::string m_AwardCfgID;
  Shared<TourneySideUserDataArgs> m_SelfData;
  Shared<TourneySideUserDataArgs> m_EnemyData;
  Stations m_StationDataL;
  FIELDS(m_AwardType, m_Status, m_Result, m_StartTime, m_AwardAmount, m_CfgID, m_CompeteTourneyTAStoreID, m_CompeteTAID,
         m_CompeteRoleID, m_PlayerTGID, m_AwardCfgID, m_SelfData, m_EnemyData, m_StationDataL)
};
