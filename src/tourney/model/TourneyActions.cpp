// How the tourney moves goals.
#include "core/EngineExtensions.h"
#include "data/actions/ActionRules.h"
#include "progression/model/ActionCondDataHelper.h"
#include "progression/model/IActionCondition.h"
#include "tourney/model/TourneyEvents.h"

namespace {

using namespace ActionRules;
using Kind = EActionConditionType;
using Counters = ActionCondDataHelper;
namespace E = MEventType;
using Id = const std::string&;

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
