// The conditions on the agency, its hall and its customers.
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "data/conditions/ConditionKinds.h"
#include "data/conditions/EConditionType.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"

namespace {

using namespace EConditionType;
using Values = const TextList&;
using Kind = ConditionKind;

// Arguments are read by position and the limit is inclusive: with an argument of 5, a score of 5
// meets the condition and 4 does not. The agency level and the number of assistants are compared
// in the same way.
bool HasScore(Values v) { return GameDataMgr::_AffectUserData()->mainTAScore() >= LongAt(v, 0); }
bool HasAgencyLevel(Values v) { return GameDataMgr::_TALvUserData()->lv() >= LongAt(v, 0); }
bool HasAgencyLevelInRange(Values v) { return Kind::InRange(GameDataMgr::_TALvUserData()->lv(), v, 0); }
// Having a record at all is what counts as met, whatever the record holds.
bool HasMetCustomer(Values v) { return GameDataMgr::_CustomerUserData()->GetDataById(TextAt(v, 0)) != nullptr; }
bool HasAssistants(Values v) { return GameDataMgr::_AssistantUserData()->GetRecruitAssAmount() >= IntAt(v, 0); }

bool HasFacilityLevel(Values v) {
  return GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(TextAt(v, 0)) >= LongAt(v, 1);
}

// Argument 0 is the customer's id, so the range starts at argument 1, whereas
// HasAgencyLevelInRange starts at 0. An unknown customer, or a likability that reaches no relation
// row, does not meet the condition.
bool HasRelationInRange(Values v) {
  const auto customer = GameDataMgr::CustomerCfgs()->GetConfig(TextAt(v, 0));
  if (!customer) return false;
  const auto relation =
      customer->GetReachedRelationCfg(GameDataMgr::_CustomerUserData()->GetCusLikability(customer->ID));
  return relation && Kind::InRange(relation->Lv, v, 1);
}

// Counts the desks of level 1 or more. Levels 2, 1, 0, 0, 0, 0 make two desks, which meets an
// argument of 2 but not of 3. The places repeat the desk names of ESlotViewHall, so a further desk
// has to be added to this list as well before it counts.
bool HasDesks(Values v) {
  int desks = 0;
  for (const char* place : {"Desk1", "Desk2", "Desk3", "Desk4", "Desk5", "Desk6"}) {
    const std::string id = GameDataMgr::ViewEquipCfgs()->ConvertSlotTypeToID(place);
    if (GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(id) > 0) ++desks;
  }
  return desks >= IntAt(v, 0);
}

// A row that is missing has the empty name.
std::string NameOf(const auto& row) { return row ? _ToLanguage(row->NameID) : ""; }

// The name comes from the customer's role row. The list has one element even when a row is
// missing, which CustomerAndRange relies on when it calls front().
TextList Customer(Values v) {
  const auto customer = GameDataMgr::CustomerCfgs()->GetConfig(TextAt(v, 0));
  return {customer ? NameOf(GameDataMgr::RoleCfgs()->GetConfig(customer->RoleID)) : ""};
}
TextList CustomerAndRange(Values v) { return {Customer(v).front(), TextAt(v, 1), TextAt(v, 2)}; }

// The name is taken from the row of the required level, not from the facility itself, so a level
// without a row gives an empty name just as an unknown facility does.
TextList FacilityAndLevel(Values v) {
  const auto facility = GameDataMgr::ViewEquipCfgs()->GetConfig(TextAt(v, 0));
  return {facility ? NameOf(facility->GetTargetLvCfg(LongAt(v, 1))) : "", TextAt(v, 1)};
}

// Each entry ties a kind to its text key, its check and the function that supplies the values for
// the text. Hall and street facilities differ just in kind and text; both go through
// HasFacilityLevel.
REGISTER_CONDITION_KINDS({NeedPraise, "ConditionText_UI_1001_F1", &HasScore, &Kind::FirstAsNumber},
                         {NeedHallEquipLv, "ConditionText_UI_1002_F2", &HasFacilityLevel, &FacilityAndLevel},
                         {NeedOutsideEquipLv, "ConditionText_UI_1003_F2", &HasFacilityLevel, &FacilityAndLevel},
                         {NeedTravelAgencyLv, "ConditionText_UI_1004_F1", &HasAgencyLevel, &Kind::First},
                         {TravelAgencyLvRange, "ConditionText_UI_1006_F2", &HasAgencyLevelInRange, &Kind::FirstTwo},
                         {UnlockCus, "ConditionText_UI_1007_F1", &HasMetCustomer, &Customer},
                         {CusRelationLv, "ConditionText_UI_1008_F3", &HasRelationInRange, &CustomerAndRange},
                         {NeedAssAmount, "ConditionText_UI_1010_F1", &HasAssistants, &Kind::First},
                         {NeedSignDeskAmount, "ConditionText_UI_1012_F1", &HasDesks, &Kind::First});

// The feature unlocks wait on the facilities' levels and on the agency's.
void WatchFacilityLevels(Object& owner, const std::string& kind) {
  // The kind is captured by value, since the listener runs after this call has returned and the
  // reference passed in may be gone.
  MEventCentre::AddListener(
      MEventType::OnViewEquipLvChangeArgs, Bind(&owner, [kind](const OnEquipLvChangeArgs& change) {
        const auto facility = GameDataMgr::ViewEquipCfgs()->GetConfig(change.id);
        // Any kind but NeedOutsideEquipLv is taken to be about the hall, the desk count included.
        // Upgrading a street facility thus does not report a change for NeedHallEquipLv or
        // NeedSignDeskAmount.
        const auto view = kind == NeedOutsideEquipLv ? EViewEquipType::Outside : EViewEquipType::TravelHall;
        if (facility && facility->ViewEquipType == EnumName(view)) {
          SystemUnlockHelper::OnUnlockCondChanged(kind);
        }
      }));
}
void WatchAgencyLevel(Object& owner, const std::string& kind) {
  MEventCentre::AddListener(MEventType::OnTravelLvChanged_NoAgrs,
                            Bind(&owner, [kind] { SystemUnlockHelper::OnUnlockCondChanged(kind); }));
}
const SystemUnlockHelper::WatchKind kFacilityWatch({NeedOutsideEquipLv, NeedHallEquipLv, NeedSignDeskAmount},
                                                   &WatchFacilityLevels);
const SystemUnlockHelper::WatchKind kAgencyWatch({NeedTravelAgencyLv}, &WatchAgencyLevel);

}  // namespace
