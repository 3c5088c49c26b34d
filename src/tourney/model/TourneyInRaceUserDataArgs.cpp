/*
 * Answers questions about the rounds of one run, which are kept by round id. Progress comes from
 * each round's status, while the playing order comes from the cup table. IsKnown checks the stored
 * ids against the tables and, like HasBegun, copes with a null round; the searches by status or
 * guide expect none. Nothing here changes the run, but the rounds handed out are shared with it.
 */
#include "tourney/model/TourneyInRaceUserDataArgs.h"

#include "core/Collections.h"
#include "tourguides/model/TGCfgs.h"
#include "tourney/model/TourneyCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

using Round = TourneyInRaceUserDataArgs::Round;

std::vector<Round> TourneyInRaceUserDataArgs::GetAllInRaceRoundDataL() const { return _ToList(m_InRaceRoundDataDic); }

Round TourneyInRaceUserDataArgs::GetCurCompeteData() const {
  return FindFirst(GetAllInRaceRoundDataL(),
                   [](const Round& round) { return round->status() == ETourneyRoundStatus::UnderWay; });
}

// The map is keyed by id, so its sequence says nothing about playing order. If rounds with Order 3
// and 2 are unplayed, the one with 2 is returned; with none left the result is null.
Round TourneyInRaceUserDataArgs::GetNextCompeteData() const {
  Round next;
  int64_t nextOrder = 0;
  for (const auto& [roundId, round] : m_InRaceRoundDataDic) {
    if (round->status() != ETourneyRoundStatus::NotPlayed) continue;
    const auto row = GameDataMgr::TourneyCfgs()->GetTargetTourneyRoundCfg(m_TourneyCfgID, roundId);
    // The !next test accepts the first candidate whatever its Order, so the initial nextOrder of 0
    // is never compared. A round without a table row is passed over.
    if (row && (!next || row->Order < nextOrder)) {
      next = round;
      nextOrder = row->Order;
    }
  }
  return next;
}

Round TourneyInRaceUserDataArgs::GetTargetRoundCfgIDCompeteData(const std::string& roundId) const {
  return _TryGetValueSafely(m_InRaceRoundDataDic, roundId);
}

// Looks at rounds of every status. An empty id matches a round for which no guide has been chosen.
bool TourneyInRaceUserDataArgs::CheckTGIsSelect(const std::string& guideId) const {
  return std::ranges::any_of(GetAllInRaceRoundDataL(),
                             [&](const Round& round) { return round->playerTGID() == guideId; });
}

bool TourneyInRaceUserDataArgs::IsKnown() const {
  const auto cup = GameDataMgr::TourneyCfgs()->GetConfig(m_TourneyCfgID);
  if (!cup) return false;
  const auto stationIsKnown = [](const Shared<TourneyStationUserDataArgs>& station) {
    if (!station) return false;
    // The station type decides which table its id belongs to, so a route id stored as a service
    // would be looked up in the wrong one.
    if (station->stationType() == ETourneyStationType::Service)
      return GameDataMgr::SpotServiceCfgs()->GetConfig(station->cfgID()) != nullptr;
    return GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(station->cfgID()) != nullptr;
  };
  return std::ranges::all_of(m_InRaceRoundDataDic, [&](const auto& entry) {
    const auto& [roundId, round] = entry;
    // The null test must stay first, as the later checks read through the pointer. The round must
    // also carry the id it is filed under. An empty guide id passes, since the choice may still be
    // open.
    return round && round->cfgID() == roundId &&
           FindFirst(cup->RoundCfgs, [&](const auto& row) { return row->ID == roundId; }) &&
           Contains(cup->TourneyTAStorePools, round->competeTourneyTAStoreID()) &&
           cup->GetTargetEnemyTACfg(round->competeTAID()) &&
           (round->playerTGID().empty() || GameDataMgr::TGCfgs()->GetConfig(round->playerTGID())) &&
           std::ranges::all_of(round->stationDataL(), stationIsKnown);
  });
}

bool TourneyInRaceUserDataArgs::HasBegun() const {
  return std::ranges::any_of(m_InRaceRoundDataDic, [](const auto& entry) {
    // A round that has its player side counts as begun even while its status is still NotPlayed.
    return entry.second && (entry.second->status() != ETourneyRoundStatus::NotPlayed || entry.second->selfData());
  });
}
