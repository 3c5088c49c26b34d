#pragma once

#include "tourney/model/TourneyInRaceRoundUserDataArgs.h"

// A run through one cup. Its schedule is empty until generated, and lists the final first.
class TourneyInRaceUserDataArgs {
 public:
  using Round = Shared<TourneyInRaceRoundUserDataArgs>;

  TourneyInRaceUserDataArgs() = default;
  explicit TourneyInRaceUserDataArgs(std::string tourneyId) : m_TourneyCfgID(std::move(tourneyId)) {}

  const std::string& tourneyCfgID() const { return m_TourneyCfgID; }
  void SetInRaceRoundDataDic(OrderedMap<std::string, Round> schedule) { m_InRaceRoundDataDic = std::move(schedule); }
  std::vector<Round> GetAllInRaceRoundDataL() const;

  // The round under way, and the earliest one not yet played.
  Round GetCurCompeteData() const;
  Round GetNextCompeteData() const;
  Round GetTargetRoundCfgIDCompeteData(const std::string& roundId) const;
  // Whether the tables know the cup, and each round's id, venue, rival, guide and stations.
  bool IsKnown() const;
  // Whether any round of it has been launched or won.
  bool HasBegun() const;
  // Whether the guide has been chosen for any round of this run.
  bool CheckTGIsSelect(const std::string& guideId) const;

 private:
  std::string m_TourneyCfgID;
  OrderedMap<std::string, Round> m_InRaceRoundDataDic;
  FIELDS(m_TourneyCfgID, m_InRaceRoundDataDic)
};
