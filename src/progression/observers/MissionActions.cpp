// How the missions themselves move goals.
#include "progression/model/ActionKindRules.h"
#include "progression/model/ProgressionEvents.h"

namespace {

using namespace ActionKindRules;

// clang-format off
REGISTER_ACTION_KINDS(
    {Kind::CompleteDailyMission, [](Id id, int64_t target) -> Rule { return Count(OnAnyText(E::OnMissionClaimAwardArgs)); }},
    {Kind::TotalCompleteAllDailyMissionCount, [](Id id, int64_t target) -> Rule { return Total(On(E::OnCompleteAllDailyMission_NoArgs), Counters::totalCompleteAllDailyMissionCount); }},
    {Kind::CompleteEntrustCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnEntrustComplete_NoArgs)); }},
    {Kind::TotalCompleteEntrustCount, [](Id id, int64_t target) -> Rule { return Total(On(E::OnEntrustComplete_NoArgs), Counters::completeEntrustCount); }},
    {Kind::CompleteExpatriatesCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnExpatriatesComplete_NoArgs)); }},
    {Kind::TotalCompleteExpatriatesCount, [](Id id, int64_t target) -> Rule { return Total(On(E::OnExpatriatesComplete_NoArgs), Counters::completeExpatriatesCount); }},
    {Kind::CompleteSpMissionCount, [](Id id, int64_t target) -> Rule { return Count(OnAnyText(E::OnSpecialMissionCompleteArgs)); }},
    {Kind::TotalCompleteSpMissionCount, [](Id id, int64_t target) -> Rule { return Total(OnAnyText(E::OnSpecialMissionCompleteArgs), Counters::totalCompleteSpMissionCount); }},
    {Kind::GetQTEMissionCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnGetQTEMissionCount_NoArgs)); }},
    {Kind::TotalGetQTEMissionCount, [](Id id, int64_t target) -> Rule { return Total(On(E::OnGetQTEMissionCount_NoArgs), Counters::totalGetQTEMissionCount); }}
);
// clang-format on

}  // namespace
