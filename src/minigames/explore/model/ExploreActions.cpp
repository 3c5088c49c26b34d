// How the explore and open-up games move goals.
#include "minigames/explore/model/ExploreEvents.h"
#include "progression/model/ActionKindRules.h"

namespace {

using namespace ActionKindRules;

// clang-format off
REGISTER_ACTION_KINDS(
    {Kind::OpenUpGameCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnStartOpenUpGame_NoArgs)); }},
    {Kind::ExploreGameCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnStartExploreGame_NoArgs)); }},
    {Kind::TotalExploreGameCount, [](Id id, int64_t target) -> Rule { return Total(On(E::OnStartExploreGame_NoArgs), Counters::exploreGameCount); }}
);
// clang-format on

}  // namespace
