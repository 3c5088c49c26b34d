// How the lucky draws and the in-game store move goals.
#include "progression/model/ActionKindRules.h"
#include "store/model/StoreEvents.h"

namespace {

using namespace ActionKindRules;

// clang-format off
REGISTER_ACTION_KINDS(
    {Kind::UseLuckyDrawCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnStationLottery_NoArgs)); }},
    {Kind::TotalUseLuckyDrawCount, [](Id id, int64_t target) -> Rule { return Total(On(E::OnStationLottery_NoArgs), Counters::totalUseLuckyDrawCount); }},
    {Kind::InGameStoreConsumeCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnUseGoodStoreExc_NoArgs)); }},
    {Kind::TotalInGameStoreConsumeCount, [](Id id, int64_t target) -> Rule { return Total(On(E::OnUseGoodStoreExc_NoArgs), Counters::totalInGameStoreConsumeCount); }}
);
// clang-format on

}  // namespace
