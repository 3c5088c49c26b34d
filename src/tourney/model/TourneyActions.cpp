// How the tourney moves goals.
#include "progression/model/ActionKindRules.h"
#include "tourney/model/TourneyEvents.h"

namespace {

using namespace ActionKindRules;

Trigger OnTourneyRoundStart() {
  return On<OnTourneyInRaceStatusChangedArgs>(E::OnTourneyInRaceStatusChangedArgs,
                                              [](auto& args) { return args.m_Status == 0; });
}

// clang-format off
REGISTER_ACTION_KINDS(
    {Kind::StartTourneyCount, [](Id id, int64_t target) -> Rule { return Count(OnTourneyRoundStart()); }}
);
// clang-format on

}  // namespace
