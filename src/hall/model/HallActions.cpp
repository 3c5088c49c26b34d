// How the money, the street, the agency, its facilities, its staff and the hall move goals.
#include "characters/model/CharacterEvents.h"
#include "data/goods/GoodsID.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/SlotTypes.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "progression/model/ActionKindRules.h"

namespace {

using namespace ActionKindRules;

// Turns the signed change of the money stock into an amount of at least 0. A gain of 50 yields 50,
// and a purchase of 30, which is a change of -30, yields 0, so spending does not pull a goal's
// progress back down.
Trigger OnMoneyEarned() {
  return OnGoods(GoodsID::ID_Money, [](int64_t change) { return std::max<int64_t>(change, 0); });
}

// The same with the sign turned round: handing out 5 leaflets is a change of -5 and yields 5,
// while a refill of 10 becomes -10 and is cut to 0. Without the cut, recovered leaflets would be
// subtracted from the number spent.
Trigger OnLeafletsSpent() {
  return OnGoods(GoodsID::ID_Leaflet, [](int64_t change) { return std::max<int64_t>(-change, 0); });
}

// Answers true for a change in either direction, so it tells that the stock moved but not by how
// much. It goes with the Total rule, which is handed Counters::totalDistributFlyerCount; the Count
// rule for the same goal needs the amount and takes OnLeafletsSpent instead.
Trigger OnLeafletsChanged() {
  return OnGoods(GoodsID::ID_Leaflet, [](int64_t) { return true; });
}

// The event's text is matched against the enum member's name, such as "DrinkShop". Renaming a shop
// in ESlotViewHall therefore changes what is matched here, and whoever sends the event must use
// the same name.
Trigger OnSale(ESlotViewHall shop) { return OnText(E::OnCusHallConsumeEndArgs, EnumName(shop)); }

// The default of 0 lets every level from 0 up pass. The State kinds ask for 2, because reaching
// level 1 adds nothing to FacilityUpgrades: a change to level 1 is passed over, one to level 2 is
// heard.
Trigger OnFacilityLevel(int64_t lowest = 0) {
  return On<OnEquipLvChangeArgs>(E::OnViewEquipLvChangeArgs, [lowest](auto& args) { return args.level >= lowest; });
}

// The id is copied into the lambda because the trigger outlives this call; a captured reference to
// the parameter would dangle.
Trigger OnLevelOfFacility(std::string id) {
  return On<OnEquipLvChangeArgs>(E::OnViewEquipLvChangeArgs, [id](auto& args) { return args.id == id; });
}

// The record's own look-up would make an entry even for an id that is no assistant.
int64_t AssistantLevel(const std::string& id) {
  return GameDataMgr::AssistantCfgs()->GetConfig(id) ? GameDataMgr::_AssistantUserData()->GetTargetLevel(id) : 0;
}

// The event brings just the assistant's id, so the level is looked up when the event is heard, and
// the record must hold the new level before the event is sent. A change to level 1 does not pass,
// one to level 2 does. An id without a config row counts as level 0 and fails as well.
Trigger OnAssistantLevelUp() {
  return OnText(E::OnAssistantLvChangeArgs, [](auto& id) { return AssistantLevel(id) > 1; });
}

// Adds up the levels above the first for the facilities of one view: levels 0, 1 and 4 give 0 + 0
// + 3 = 3. The sum is worked out afresh from the current levels, so upgrades made before a goal
// was set count too.
int64_t FacilityUpgrades(EViewEquipType view) {
  int64_t upgrades = 0;
  for (const auto& row : GameDataMgr::ViewEquipCfgs()->GetEquipByView(view)) {
    // Level 0 would give -1 and cancel an upgrade of another facility, hence the floor of 0.
    upgrades += std::max<int64_t>(GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(row->ID) - 1, 0);
  }
  return upgrades;
}

// clang-format off
REGISTER_ACTION_KINDS(
    {Kind::EarnMoney, [](Id id, int64_t target) -> Rule { return Count(OnMoneyEarned()); }},
    {Kind::TotalEarnMoney, [](Id id, int64_t target) -> Rule { return Total(OnMoneyEarned(), Counters::totalEarnMoney); }},
    {Kind::TakeNetMoney, [](Id id, int64_t target) -> Rule { return Count(OnAmount(E::OnClaimOnlineOrderArgs)); }},
    {Kind::TotalTakeNetMoney, [](Id id, int64_t target) -> Rule { return Total(OnAnyText(E::OnClaimOnlineOrderArgs), Counters::totalTakeNetMoney); }},
    {Kind::DistributFlyerCount, [](Id id, int64_t target) -> Rule { return Count(OnLeafletsSpent()); }},
    {Kind::TotalDistributFlyerCount, [](Id id, int64_t target) -> Rule { return Total(OnLeafletsChanged(), Counters::totalDistributFlyerCount); }},
    {Kind::UpTALvToLv, [](Id id, int64_t target) -> Rule { return State(On(E::OnTravelLvChanged_NoAgrs), [] { return GameDataMgr::_TALvUserData()->lv(); }); }},
    {Kind::UpLvHallEquip, [](Id id, int64_t target) -> Rule { return State(OnLevelOfFacility(id), [id] { return GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(id); }); }},
    {Kind::UpLvOutsideEquip, [](Id id, int64_t target) -> Rule { return State(OnLevelOfFacility(id), [id] { return GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(id); }); }},
    {Kind::UpLvEquipCount, [](Id id, int64_t target) -> Rule { return Count(OnFacilityLevel()); }},
    {Kind::TotalUpLvEquipCount, [](Id id, int64_t target) -> Rule { return Total(OnFacilityLevel(), Counters::totalUpLvEquipCount); }},
    {Kind::TotalUpViewHallEquipCount, [](Id id, int64_t target) -> Rule { return State(OnFacilityLevel(2), [] { return FacilityUpgrades(EViewEquipType::TravelHall); }); }},
    {Kind::TotalUpViewOutsideEquipCount, [](Id id, int64_t target) -> Rule { return State(OnFacilityLevel(2), [] { return FacilityUpgrades(EViewEquipType::Outside); }); }},
    {Kind::UpLvAss, [](Id id, int64_t target) -> Rule { return Count(OnAssistantLevelUp()); }},
    {Kind::UpLvAssToLv, [](Id id, int64_t target) -> Rule { return State(OnAnyText(E::OnAssistantLvChangeArgs), [id] { return AssistantLevel(id); }); }},
    {Kind::DrinkShopSaleCount, [](Id id, int64_t target) -> Rule { return Count(OnSale(ESlotViewHall::DrinkShop)); }},
    {Kind::TotalDrinkShopSaleCount, [](Id id, int64_t target) -> Rule { return Total(OnSale(ESlotViewHall::DrinkShop), Counters::totalDrinkShopSaleCount); }},
    {Kind::FoodShopSaleCount, [](Id id, int64_t target) -> Rule { return Count(OnSale(ESlotViewHall::FoodShop)); }},
    {Kind::TotalFoodShopSaleCount, [](Id id, int64_t target) -> Rule { return Total(OnSale(ESlotViewHall::FoodShop), Counters::totalFoodShopSaleCount); }},
    {Kind::EquipShopSaleCount, [](Id id, int64_t target) -> Rule { return Count(OnSale(ESlotViewHall::EquipShop)); }},
    {Kind::TotalEquipShopSaleCount, [](Id id, int64_t target) -> Rule { return Total(OnSale(ESlotViewHall::EquipShop), Counters::totalEquipShopSaleCount); }},
    {Kind::TravelHallDoubleAdCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnTravelHallDoubleAd_NoArgs)); }},
    {Kind::CleanGarbageCount, [](Id id, int64_t target) -> Rule { return Count(On(E::OnCleanGarbage_NoArgs)); }},
    {Kind::TotalCleanGarbageCount, [](Id id, int64_t target) -> Rule { return Total(On(E::OnCleanGarbage_NoArgs), Counters::totalCleanGarbageCount); }},
    {Kind::CompleteQuestionMissionCount, [](Id id, int64_t target) -> Rule { return Count(OnText(E::OnRecommendSpotArgs, "True")); }},
    {Kind::TotalCompleteQuestionMissionCount, [](Id id, int64_t target) -> Rule { return Total(OnText(E::OnRecommendSpotArgs, "True"), Counters::totalCompleteQuestionMissionCount); }},
    {Kind::TotalCompleteQuestionMissionFalseCount, [](Id id, int64_t target) -> Rule { return Total(OnText(E::OnRecommendSpotArgs, "False"), Counters::totalCompleteQuestionMissionFalseCount); }}
);
// clang-format on

}  // namespace
