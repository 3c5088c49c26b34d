// How the guides, their tour groups and the station groups move goals.
#include "progression/model/ActionKindRules.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TGroupCfgs.h"
#include "tourguides/model/TGroupRCfgs.h"
#include "tourguides/model/TGroupUserDataArgs.h"
#include "tourguides/model/TourGuideEvents.h"

namespace {

using namespace ActionKindRules;

// The table is asked first, so an unknown id gives 0 without the error that GetTGUserData would
// log.
int64_t GuideLevel(const std::string& id) {
  return GameDataMgr::TGCfgs()->GetConfig(id) ? GameDataMgr::_TGUserData()->GetTGLv(id) : 0;
}

Trigger OnGuideLevelUp() {
  // The same event is sent when a guide is recruited at level 1, so the level is tested to leave
  // that out. SetTGLv stores the level before it broadcasts, so this reads the new one.
  return OnText(E::OnTGLvChangeArgs, [](auto& id) { return GuideLevel(id) > 1; });
}

// Of any rarity, unless one is given.
Trigger OnDispatch(std::optional<std::string> rarityId = std::nullopt) {
  // The rarity is captured by value because the trigger outlives this call.
  return On<OnGeneralArgs>(E::OnTGroupStatusChanged_Args, [rarityId](const OnGeneralArgs& args) {
    const auto group = args.As<Shared<TGroupUserDataArgs>>();
    // Finishing a tour sends this event as well; accepting only OnTour counts a tour once, when it
    // sets off. An argument that holds no group is ignored.
    if (!group || group->status() != ETGroupStatus::OnTour) return false;
    if (!rarityId) return true;
    const auto row = GameDataMgr::TGroupCfgs()->GetConfig(group->tGroupCfgID());
    // A group whose row is gone has no known rarity, so it moves the goals for any rarity but not
    // those for a given one. The rarity must still have a row of its own too.
    return row && row->TGroupRID == *rarityId && GameDataMgr::TGroupRCfgs()->GetConfig(*rarityId);
  });
}

// clang-format off
REGISTER_ACTION_KINDS(
    {Kind::TGRecruit, [](Id id, int64_t target) -> Rule { return Count(OnAmount(E::OnTGRecruitArgs)); }},
    {Kind::TotalTGRecruit, [](Id id, int64_t target) -> Rule { return Total(OnAnyText(E::OnTGRecruitArgs), Counters::totalTGRecruit); }},
    {Kind::RecruitTGCount, [](Id id, int64_t target) -> Rule { return State(OnAnyText(E::OnTGLvChangeArgs), [] { return GameDataMgr::_TGUserData()->GetRecruitTGNum(); }); }},
    {Kind::UpLvTGCount, [](Id id, int64_t target) -> Rule { return Count(OnGuideLevelUp()); }},
    {Kind::TotalUpLvTGCount, [](Id id, int64_t target) -> Rule { return Total(OnGuideLevelUp(), Counters::totalUpLvTGCount); }},
    {Kind::UpTGToLv, [](Id id, int64_t target) -> Rule { return State(OnText(E::OnTGLvChangeArgs, id), [id] { return GuideLevel(id); }); }},
    {Kind::DispatchTGTGroupCount, [](Id id, int64_t target) -> Rule { return Count(OnDispatch()); }},
    {Kind::TotalDispatchTGTGroupCount, [](Id id, int64_t target) -> Rule { return Total(OnDispatch(), Counters::tgTGroupCount); }},
    {Kind::TGTGroupTagrtLvCount, [](Id id, int64_t target) -> Rule { return Count(OnDispatch(id)); }},
    {Kind::TotalTGTGroupTagrtLvCount, [](Id id, int64_t target) -> Rule { return Rule{}; }},  // Dispatches are not totalled by rarity.
    {Kind::StationGroupCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnStationGroupStart)); }},
    {Kind::TotalStationGroupCount, [](Id id, int64_t target) -> Rule { return Total(On(E::OnStationGroupStart), Counters::totalStationGroupCount); }}
);
// clang-format on

}  // namespace
