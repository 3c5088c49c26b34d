/*
 * Ties effect kinds to the running totals in AffectUserData, so that an effect given as text
 * values can be applied through a plain function pointer. A table row pairs a kind with an Add or
 * AddForAssistant built for one getter and one setter. That function reads the current total, adds
 * the parsed amount and hands the sum to the setter, which does the clamping, saving and
 * notifying. The rows keep no state of their own; the record is found through a function
 * registered beside the table.
 */
#include "data/effects/AffectKinds.h"

#include "hall/model/AffectUserData.h"

namespace {

using enum EAffectType;
using Record = AffectUserData;
using Total = AffectKind::Total;

// The value count for kinds whose effect names an assistant before the amount. It belongs with
// AddForAssistant, which reads indexes 0 and 1.
constexpr int kAssistantAndAmount = 2;

// Works out a new total without storing it. The sign is -1 only for SubCounterDealDur: a
// counterIntv of 5 and a value of 0.5 give 4.5. The getter's return type picks between this
// overload and the integer one, so changing a getter's type also changes how its values are
// parsed.
float Plus(float field, const TextList& values, int index, int sign) { return field + sign * FloatAt(values, index); }
// Whole totals stay in 64-bit integers throughout, because a float can't hold every whole number
// above 16,777,216 and a large score would lose single points.
int64_t Plus(int64_t field, const TextList& values, int index, int sign) {
  return field + sign * LongAt(values, index);
}

// The setters keep a field from going below 0, and tell whoever depends on it.
template <auto Get, auto Set, int Sign = 1>
void Add(Record& record, const TextList& values) {
  (record.*Set)(Plus((record.*Get)(), values, 0, Sign));
}

// Changes the total of one assistant: the id comes first in the values and the amount second. The
// id goes to both getter and setter, so other assistants keep their totals. With 0.2 stored for an
// id, a value of 0.3 stores 0.5; an id without an entry starts from 0. The sign is fixed at 1, so
// a kind that shortens a value can't use this form.
template <auto Get, auto Set>
void AddForAssistant(Record& record, const TextList& values) {
  const std::string& assistantId = values.at(0);
  (record.*Set)(assistantId, Plus((record.*Get)(assistantId), values, 1, 1));
}

// A "Sub" kind adds to a reduction. SubCounterDealDur alone shortens the time itself.
constexpr AffectKind kKinds[] = {
    {SubSignCusIntv, 1001, Total::Fraction, &Add<&Record::subSignCusIntv, &Record::SetSubSignCusIntv>},
    {AddMainTAScore, 1002, Total::Whole, &Add<&Record::storedMainTAScore, &Record::SetMainTAScore>},
    {AddPerMinOnlineOrder, 1003, Total::Whole, &Add<&Record::perMinOnlineOrder, &Record::SetPerMinOnlineOrder>},
    {AddOnlineOrderLimit, 1004, Total::Whole, &Add<&Record::onlineOrderLimit, &Record::SetOnlineOrderLimit>},
    {AddPerCusConsumDrink, 1005, Total::Whole, &Add<&Record::consumDrinkAward, &Record::SetConsumDrinkAward>},
    {AddPerCusConsumFood, 1006, Total::Whole, &Add<&Record::consumFoodAward, &Record::SetConsumFoodAward>},
    {AddPerCusConsumEquip, 1007, Total::Whole, &Add<&Record::consumEquipAward, &Record::SetConsumEquipAward>},
    {AddConsumDrinkDur, 1008, Total::Fraction, &Add<&Record::consumDrinkDur, &Record::SetConsumDrinkTime>},
    {AddConsumFoodDur, 1009, Total::Fraction, &Add<&Record::consumFoodDur, &Record::SetConsumFoodTime>},
    {AddConsumEquipDur, 1010, Total::Fraction, &Add<&Record::consumEquipDur, &Record::SetConsumEquipTime>},
    {AddAssConsumSignDur, 1013, Total::Fraction,
     &AddForAssistant<&Record::GetConsumeSignDur, &Record::SetConsumeSignDur>, kAssistantAndAmount},
    {AddSecurityGuardAtk, 1014, Total::Whole, &Add<&Record::securityGuardAtk, &Record::SetSecurityGuardAtk>},
    {SubCounterDealDur, 1015, Total::Fraction, &Add<&Record::counterIntv, &Record::SetCounterIntv, -1>},
    {SubConsumDrinkDurPCT, 1016, Total::Whole, &Add<&Record::subConsumDrinkDurPCT, &Record::SetSubConsumDrinkDurPCT>},
    {SubConsumFoodDurPCT, 1017, Total::Whole, &Add<&Record::subConsumFoodDurPCT, &Record::SetSubConsumFoodDurPCT>},
    {SubConsumEquipDurPCT, 1018, Total::Whole, &Add<&Record::subConsumEquipDurPCT, &Record::SetSubConsumEquipDurPCT>},
    {AddAssSignAwardPCT, 1019, Total::Whole,
     &AddForAssistant<&Record::GetAssSignAddAwardPCT, &Record::SetAssSignAddAwardPCT>, kAssistantAndAmount},
    {AddTourGroupMissionCount, 1021, Total::Whole,
     &Add<&Record::tourGroupMissionCount, &Record::SetTourGroupMissionCount>},
    {SubTourGroupDur, 1022, Total::Whole, &Add<&Record::subTourGroupDur, &Record::SetSubTourGroupDur>},
    {SubSGSleepPCT, 1023, Total::Fraction, &Add<&Record::subSGSleepPCT, &Record::SetSubSGSleepPCT>},
    {AddAssMoveSpeed, 1024, Total::Fraction, &AddForAssistant<&Record::GetAddAssMoveSpeed, &Record::SetAddAssMoveSpeed>,
     kAssistantAndAmount},
    {AddNormalCusHallMoveSpeed, 1025, Total::TwoDecimals,
     &Add<&Record::addNormalCusTAHallMoveSpeed, &Record::SetAddNormalCusTAHallMoveSpeed>},
    {SubCleanerGarbageDur, 1026, Total::Fraction,
     &Add<&Record::subCleanerGarbageDur, &Record::SetSubCleanerGarbageDur>},
    {SubPublicityIntv, 1027, Total::Fraction, &Add<&Record::subPublicityIntv, &Record::SetSubPublicityIntv>},
    {SubSpawnWanderCusIntv, 1028, Total::Fraction,
     &Add<&Record::subSpawnWanderCusIntv, &Record::SetSubSpawnWanderCusIntv>},
    {AddOutsideQueueLimit, 1029, Total::WholeAsFloat,
     &Add<&Record::addOutsideQueueLimit, &Record::SetAddOutsideQueueLimit>},
    {AddLeafletLimit, 1030, Total::WholeAsFloat, &Add<&Record::addLeafletLimit, &Record::SetAddLeafletLimit>},
    {AddTourGroupCanSelectMissionCount, 1031, Total::Whole,
     &Add<&Record::addTourGroupCanSelectMissionCount, &Record::SetAddTourGroupCanSelectMissionCount>},
    {AddExploreGameTGExpDoublePCT, 1032, Total::Whole,
     &Add<&Record::exploreGameTGExpDoublePCT, &Record::SetExploreGameTGExpDoublePCT>},
    {AddHallDoubleDur, 1033, Total::Whole, &Add<&Record::hallDoubleDurExtend, &Record::SetHallDoubleDurExtend>},
    {AddExploreGameAddActionPointPCT, 1034, Total::Whole,
     &Add<&Record::exploreGameAddActionPointPCT, &Record::SetExploreGameAddActionPointPCT>},
    {AddOpenUpGameLoseToWinPCT, 1035, Total::Whole,
     &Add<&Record::openUpGameLoseToWinPCT, &Record::SetOpenUpGameLoseToWinPCT>},
    {AddSponsorMoneyPCT, 1036, Total::Whole, &Add<&Record::sponsorMoneyPCT, &Record::SetSponsorMoneyPCT>},
    {AddSpotRecommSuccMoneyPCT, 1037, Total::Whole,
     &Add<&Record::spotRecommSuccMoneyPCT, &Record::SetSpotRecommSuccMoneyPCT>},
    {AddVehicleCusNumLimit, 1038, Total::Whole, &Add<&Record::vehicleCusNumLimit, &Record::SetVehicleCusNumLimit>},
    {AddBusTGroupSmallGameExtendPCT, 1039, Total::Whole,
     &Add<&Record::busTGroupSmallGameExtendPCT, &Record::SetBusTGroupSmallGameExtendPCT>},
    {AddBusTGroupPowerPCT, 1040, Total::Whole, &Add<&Record::addBusTGroupPowerPCT, &Record::SetAddBusTGroupPowerPCT>},
    {AddCusInBusPCT, 1041, Total::Whole, &Add<&Record::addCusInBusPCT, &Record::SetAddCusInBusPCT>},
    {AddSpawnBusTGroupSpcuElimateElePCT, 1042, Total::Whole,
     &Add<&Record::spawnBusTGroupSpcuElimateElePCT, &Record::SetSpawnBusTGroupSpcuElimateElePCT>},
    {AddDispatchTGExpExtraPCT, 1043, Total::Whole,
     &Add<&Record::dispatchTGExpExtraPCT, &Record::SetDispatchTGExpExtraPCT>},
    {AddEntrustedGoodFeelingExtra, 1044, Total::Whole,
     &Add<&Record::entrustedGoodFeelingExtraNum, &Record::SetEntrustedGoodFeelingExtraNum>},
    {AddSubNatureConsumIntv, 1045, Total::Whole,
     &Add<&Record::subNatureConsumCusIntv, &Record::SetSubNatureConsumCusIntv>},
    {AddSignSucCusConsumePCT, 1046, Total::Hundredths,
     &Add<&Record::addSignSucCusConsumePCT, &Record::SetAddSignSucCusConsumePCT>},
    {AddSubPerExploreNeedPower, 1047, Total::Whole,
     &Add<&Record::subPerExploreNeedPower, &Record::SetSubPerExploreNeedPower>},
    {AddBusTGroupStartTGDebris, 1048, Total::Whole,
     &Add<&Record::addBusTGroupStartTGDebris, &Record::SetAddBusTGroupStartTGDebris>},
};

// Looks the record up on each call instead of holding a reference, so the record has to exist only
// once an effect is applied.
AffectUserData& Totals() { return *GameDataMgr::_AffectUserData(); }
// Nothing here uses this object by name; constructing it is what hands over the table. That
// happens during static initialisation, which is why the address of Totals is passed and not its
// result. kKinds is constexpr and so is ready by then, whatever the order of other initialisers.
const AffectKind::Kinds kRegistered(kKinds, &Totals);

}  // namespace
