// The conditions on the tourney.
#include "core/ExtendMethods.h"
#include "data/conditions/ConditionKinds.h"
#include "data/conditions/EConditionType.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyUserData.h"

namespace {

using Values = const TextList&;

// With a second value of 2, a best round of 2 or 3 passes and 1 fails. Without data for the cup it
// fails whatever the number.
bool HasTourneyRank(Values v) {
  const auto tourney = GameDataMgr::_TourneyUserData()->GetTourneyData(TextAt(v, 0));
  return tourney && tourney->bestRound() >= LongAt(v, 1);
}

// Reads the second value as a round's Order. Both entries are present even when a lookup fails,
// with empty text in place of the name.
TextList TourneyAndRank(Values v) {
  const auto tourney = GameDataMgr::TourneyCfgs()->GetConfig(TextAt(v, 0));
  const auto round = tourney ? tourney->GetTourneyRoundCfg(LongAt(v, 1)) : nullptr;
  return {tourney ? _ToLanguage(tourney->NameID) : "", round ? _ToLanguage(round->WinRankDesID) : ""};
}

REGISTER_CONDITION_KINDS({EConditionType::NeedTourneyBestRank, "ConditionText_UI_1018_F2", &HasTourneyRank,
                          &TourneyAndRank});

}  // namespace
