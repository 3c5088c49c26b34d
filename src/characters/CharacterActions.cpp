// How the customers move goals.
#include "characters/model/CharacterEvents.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallEvents.h"
#include "progression/model/ActionKindRules.h"

namespace {

using namespace ActionKindRules;

// The level that a customer's likability has reached, read afresh at each call for the
// UpCusRelationLv goal. It is empty, not 0, when the table has no such customer, the player has no
// data for it, or it is still locked, so a goal can tell "no level yet" from a real one. The null
// tests must stay ahead of isUnlock, which reads the customer.
std::optional<int64_t> RelationLevel(const std::string& id) {
  const auto row = GameDataMgr::CustomerCfgs()->GetConfig(id);
  const auto customer = GameDataMgr::_CustomerUserData()->GetDataById(id);
  if (!row || !customer || !customer->isUnlock()) return std::nullopt;
  return row->GetReachedRelationCfg(customer->likability())->Lv;
}

// Adds the ordinary and the special customers: 3 and 2 unlocked give 5. ComeCusCount therefore
// listens to both unlock events, as either one changes the sum; with one left out, the goal would
// miss that half until the other event came.
int64_t UnlockedCustomers() {
  const auto customers = GameDataMgr::_CustomerUserData();
  return customers->GetUnlockCusAmount() + customers->GetUnlockSpecCusAmount();
}

// clang-format off
REGISTER_ACTION_KINDS(
    {Kind::TotalReceptionCusCount, [](Id id, int64_t target) -> Rule { return Total(OnAnyText(E::OnReceptionACusArgs), Counters::totalReceptionCusCount); }},
    {Kind::ComeCusCount, [](Id id, int64_t target) -> Rule { return Rule{{On(E::OnCusUnlock_NoArgs), On(E::OnSpecCusUnlock_NoArgs)}, UnlockedCustomers}; }},
    {Kind::UpCusRelationLv, [](Id id, int64_t target) -> Rule { return State(OnText(E::OnCusRelationLvChangedArgs, id), [id] { return RelationLevel(id); }); }},
    {Kind::ExpelDebuffSpcuCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnExpelDebuffSpcuCountChanged_NoArgs)); }},
    {Kind::AgreeBuffSpcuCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnAgreeBuffSpcuCountChanged_NoArgs)); }},
    {Kind::ExclusionBehav6Count, [](Id id, int64_t target) -> Rule { return Count(On(E::OnBehav6Exclusion_NoArgs)); }},
    {Kind::TotalExclusionBehav6Count, [](Id id, int64_t target) -> Rule { return Total(On(E::OnBehav6Exclusion_NoArgs), Counters::totalExclusionBehav6Count); }},
    {Kind::ExclusionBehav7Count, [](Id id, int64_t target) -> Rule { return Count(On(E::OnBehav7Exclusion_NoArgs)); }},
    {Kind::TotalExclusionBehav7Count, [](Id id, int64_t target) -> Rule { return Total(On(E::OnBehav7Exclusion_NoArgs), Counters::totalExclusionBehav7Count); }}
);
// clang-format on

}  // namespace
