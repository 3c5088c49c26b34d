// How the lucky draws and the in-game store move goals.
#include "core/EngineExtensions.h"
#include "data/actions/ActionRules.h"
#include "progression/model/ActionCondDataHelper.h"
#include "progression/model/IActionCondition.h"
#include "store/model/StoreEvents.h"

namespace {

using namespace ActionRules;
using Kind = EActionConditionType;
using Counters = ActionCondDataHelper;
namespace E = MEventType;
using Id = const std::string&;

// clang-format off
REGISTER_ACTION_KINDS(
    {Kind::UseLuckyDrawCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnStationLottery_NoArgs)); }},
    {Kind::TotalUseLuckyDrawCount, [](Id id, int64_t target) -> Rule { return Total(On(E::OnStationLottery_NoArgs), Counters::totalUseLuckyDrawCount); }},
    {Kind::InGameStoreConsumeCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnUseGoodStoreExc_NoArgs)); }},
    {Kind::TotalInGameStoreConsumeCount, [](Id id, int64_t target) -> Rule { return Total(On(E::OnUseGoodStoreExc_NoArgs), Counters::totalInGameStoreConsumeCount); }}
);
// clang-format on

}  // namespace
