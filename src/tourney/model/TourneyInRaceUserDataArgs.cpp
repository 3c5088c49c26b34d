#include "tourney/model/TourneyInRaceUserDataArgs.h"

#include "core/Collections.h"
#include "tourney/model/TourneyCfgs.h"

using Round = TourneyInRaceUserDataArgs::Round;

std::vector<Round> TourneyInRaceUserDataArgs::GetAllInRaceRoundDataL() const { return _ToList(m_InRaceRoundDataDic); }

Round TourneyInRaceUserDataArgs::GetCurCompeteData() const {
  return FindFirst(GetAllInRaceRoundDataL(),
                   [](const Round& round) { return round->status() == ETourneyRoundStatus::UnderWay; });
}

Round TourneyInRaceUserDataArgs::GetNextCompeteData() const {
  Round next;
  int64_t nextOrder = 0;
  for (const auto& [roundId, round] : m_InRaceRoundDataDic) {
    if (round->status() != ETourneyRoundStatus::NotPlayed) continue;
    const auto row = GameDataMgr::TourneyCfgs()->GetTargetTourneyRoundCfg(m_TourneyCfgID, roundId);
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

bool TourneyInRaceUserDataArgs::CheckTGIsSelect(const std::string& guideId) const {
  return std::ranges::any_of(GetAllInRaceRoundDataL(),
                             [&](const Round& round) { return round->playerTGID() == guideId; });
}
