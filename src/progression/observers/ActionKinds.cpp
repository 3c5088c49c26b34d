#include "progression/observers/ActionKinds.h"

#include "characters/CharacterEvents.h"
#include "core/Collections.h"
#include "core/EngineExtensions.h"
#include "core/MEventCentre.h"
#include "data/DataEvents.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/SlotTypes.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/ViewEquipUserData.h"
#include "minigames/explore/model/ExploreEvents.h"
#include "progression/model/ActionCondDataHelper.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/observers/BaseActionConditionObsever.h"
#include "store/model/StoreEvents.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TGroupCfgs.h"
#include "tourguides/model/TGroupRCfgs.h"
#include "tourguides/model/TGroupUserDataArgs.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tourney/model/TourneyEvents.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/WorldMapEvents.h"

namespace {

using Kind = EActionConditionType;
using Counters = ActionCondDataHelper;
namespace E = MEventType;

// What moves a goal: it listens for the observer, and reports how much each event that matters counts for.
using Trigger = std::function<void(const Object& owner, std::function<void(int64_t amount)> report)>;
// The present value of a total or a state; nothing leaves the progress as it is.
using Reading = std::function<std::optional<int64_t>()>;

// A goal adds up what its triggers report or, if it has a reading, takes that at the start and on every report.
struct Rule {
  std::vector<Trigger> triggers;
  Reading reading;
};

Rule Count(Trigger trigger) { return {{std::move(trigger)}, nullptr}; }
Rule State(Trigger trigger, Reading reading) { return {{std::move(trigger)}, std::move(reading)}; }
template <class T>
Rule Total(Trigger trigger, const ActionCounter<T>& counter) {
  return State(std::move(trigger), [counter] { return counter.Get(); });
}

// Triggers.

Trigger On(const EventOf<>& event) {
  return [event](const Object& owner, auto report) {
    MEventCentre::AddListener(&owner, event, Bind(&owner, [report] { report(1); }));
  };
}

// `measure` gives the event's amount, or whether it counts; 0 and false are not reported.
template <class Payload>
Trigger On(const EventOf<Payload>& event, std::function<int64_t(const Payload&)> measure) {
  return [=](const Object& owner, auto report) {
    MEventCentre::AddListener<Payload>(&owner, event, Bind(&owner, [=](const Payload& payload) {
      if (const int64_t amount = measure(payload)) report(amount);
    }));
  };
}

Trigger OnText(const EventOf<OnCommonStringArgs>& event, std::function<int64_t(const std::string&)> measure) {
  return On<OnCommonStringArgs>(event, [measure](auto& args) { return measure(args.msg); });
}
Trigger OnText(const EventOf<OnCommonStringArgs>& event, std::string wanted) {
  return OnText(event, [wanted](auto& text) { return text == wanted; });
}
Trigger OnAnyText(const EventOf<OnCommonStringArgs>& event) {
  return OnText(event, [](auto&) { return true; });
}
Trigger OnAmount(const EventOf<OnCommonStringArgs>& event) {
  return OnText(event, [](auto& text) { return ToLong(text); });
}

Trigger OnGoods(std::string goodsId, std::function<int64_t(int64_t change)> measure) {
  return On<OnBagGoodsItemCountChangedArgs>(E::OnBagGoodsItemCountChangedArgs, [=](auto& args) {
    return args.id == goodsId ? measure(args.now - args.pre) : 0;
  });
}
Trigger OnMoneyEarned() {
  return OnGoods(GoodsID::ID_Money, [](int64_t change) { return std::max<int64_t>(change, 0); });
}
Trigger OnLeafletsSpent() {
  return OnGoods(GoodsID::ID_Leaflet, [](int64_t change) { return std::max<int64_t>(-change, 0); });
}
Trigger OnLeafletsChanged() {
  return OnGoods(GoodsID::ID_Leaflet, [](int64_t) { return true; });
}

Trigger OnSale(ESlotViewHall shop) { return OnText(E::OnCusHallConsumeEndArgs, EnumName(shop)); }

Trigger OnFacilityLevel(int64_t lowest = 0) {
  return On<OnEquipLvChangeArgs>(E::OnViewEquipLvChangeArgs, [lowest](auto& args) { return args.level >= lowest; });
}
Trigger OnLevelOfFacility(std::string id) {
  return On<OnEquipLvChangeArgs>(E::OnViewEquipLvChangeArgs, [id](auto& args) { return args.id == id; });
}

// The record's own look-up would make an entry even for an id that is no assistant.
int64_t AssistantLevel(const std::string& id) {
  return GameDataMgr::AssistantCfgs()->GetConfig(id) ? GameDataMgr::_AssistantUserData()->GetTargetLevel(id) : 0;
}
Trigger OnAssistantLevelUp() {
  return OnText(E::OnAssistantLvChangeArgs, [](auto& id) { return AssistantLevel(id) > 1; });
}

int64_t GuideLevel(const std::string& id) {
  return GameDataMgr::TGCfgs()->GetConfig(id) ? GameDataMgr::_TGUserData()->GetTGLv(id) : 0;
}
Trigger OnGuideLevelUp() {
  return OnText(E::OnTGLvChangeArgs, [](auto& id) { return GuideLevel(id) > 1; });
}

Trigger OnRoute(std::vector<ERouteStatus> statuses = EnumValues<ERouteStatus>()) {
  return On<OnRouteStatusChangedArgs>(E::OnRouteStatusChangedArgs,
                                      [statuses](auto& args) { return Contains(statuses, args.m_Status); });
}

bool IsStoreBuilt(const std::string& id) { return GameDataMgr::_RouteUserData()->CheckTAStoreIsBuild(id); }
Trigger OnStoreBuilt() { return OnText(E::OnTAStoreStatusChanged_Args, IsStoreBuilt); }

// Of any rarity, unless one is given.
Trigger OnDispatch(std::optional<std::string> rarityId = std::nullopt) {
  return On<OnGeneralArgs>(E::OnTGroupStatusChanged_Args, [rarityId](const OnGeneralArgs& args) {
    const auto group = args.As<Shared<TGroupUserDataArgs>>();
    if (!group || group->status() != ETGroupStatus::OnTour) return false;
    if (!rarityId) return true;
    const auto row = GameDataMgr::TGroupCfgs()->GetConfig(group->tGroupCfgID());
    return row && row->TGroupRID == *rarityId && GameDataMgr::TGroupRCfgs()->GetConfig(*rarityId);
  });
}

Trigger OnTourneyRoundStart() {
  return On<OnTourneyInRaceStatusChangedArgs>(E::OnTourneyInRaceStatusChangedArgs,
                                              [](auto& args) { return args.m_Status == 0; });
}

// Readings.

std::optional<int64_t> ValueIf(bool holds, int64_t value) { return holds ? std::optional(value) : std::nullopt; }

std::optional<int64_t> RelationLevel(const std::string& id) {
  const auto row = GameDataMgr::CustomerCfgs()->GetConfig(id);
  const auto customer = GameDataMgr::_CustomerUserData()->GetDataById(id);
  if (!row || !customer || !customer->isUnlock()) return std::nullopt;
  return row->GetReachedRelationCfg(customer->likability())->Lv;
}

int64_t UnlockedCustomers() {
  const auto customers = GameDataMgr::_CustomerUserData();
  return customers->GetUnlockCusAmount() + customers->GetUnlockSpecCusAmount();
}

int64_t FacilityUpgrades(EViewEquipType view) {
  int64_t upgrades = 0;
  for (const auto& row : GameDataMgr::ViewEquipCfgs()->GetEquipByView(view)) {
    upgrades += std::max<int64_t>(GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(row->ID) - 1, 0);
  }
  return upgrades;
}

int64_t SignedServices() {
  return std::ranges::count_if(GameDataMgr::SpotServiceCfgs()->datas, [](const auto& row) {
    return GameDataMgr::_RouteUserData()->GetSpotServiceLv(row->ID) > 0;
  });
}

int64_t BuiltStores() {
  return std::ssize(GameDataMgr::_RouteUserData()->GetTAStoreByBuildStatus(ETAStoreStatus::AreadyBuilded));
}

Rule RoutesWith(const std::vector<ERouteStatus>& statuses) {
  return State(OnRoute(statuses),
               [statuses] { return std::ssize(GameDataMgr::_RouteUserData()->GetRouteDataByStatus(statuses)); });
}

std::optional<Rule> RuleOf(Kind kind, const std::string& id, int64_t target) {
  using enum ESlotViewHall;
  using enum ERouteStatus;
  // clang-format off
  switch (kind) {
    case Kind::Nil: break;

    // Money and the street.
    case Kind::EarnMoney: return Count(OnMoneyEarned());
    case Kind::TotalEarnMoney: return Total(OnMoneyEarned(), Counters::totalEarnMoney);
    case Kind::TakeNetMoney: return Count(OnAmount(E::OnClaimOnlineOrderArgs));
    case Kind::TotalTakeNetMoney: return Total(OnAnyText(E::OnClaimOnlineOrderArgs), Counters::totalTakeNetMoney);
    case Kind::DistributFlyerCount: return Count(OnLeafletsSpent());
    case Kind::TotalDistributFlyerCount: return Total(OnLeafletsChanged(), Counters::totalDistributFlyerCount);
    case Kind::UseLuckyDrawCount: return Count(On(E::OnStationLottery_NoArgs));
    case Kind::TotalUseLuckyDrawCount: return Total(On(E::OnStationLottery_NoArgs), Counters::totalUseLuckyDrawCount);
    case Kind::InGameStoreConsumeCount: return Count(On(E::OnUseGoodStoreExc_NoArgs));
    case Kind::TotalInGameStoreConsumeCount:
      return Total(On(E::OnUseGoodStoreExc_NoArgs), Counters::totalInGameStoreConsumeCount);

    // The agency, its facilities and its staff.
    case Kind::UpTALvToLv:
      return State(On(E::OnTravelLvChanged_NoAgrs), [] { return GameDataMgr::_TALvUserData()->lv(); });
    case Kind::UpLvHallEquip:
    case Kind::UpLvOutsideEquip:
      return State(OnLevelOfFacility(id), [id] { return GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(id); });
    case Kind::UpLvEquipCount: return Count(OnFacilityLevel());
    case Kind::TotalUpLvEquipCount: return Total(OnFacilityLevel(), Counters::totalUpLvEquipCount);
    case Kind::TotalUpViewHallEquipCount:
      return State(OnFacilityLevel(2), [] { return FacilityUpgrades(EViewEquipType::TravelHall); });
    case Kind::TotalUpViewOutsideEquipCount:
      return State(OnFacilityLevel(2), [] { return FacilityUpgrades(EViewEquipType::Outside); });
    case Kind::UpLvAss: return Count(OnAssistantLevelUp());
    case Kind::UpLvAssToLv: return State(OnAnyText(E::OnAssistantLvChangeArgs), [id] { return AssistantLevel(id); });

    // The hall.
    case Kind::DrinkShopSaleCount: return Count(OnSale(DrinkShop));
    case Kind::TotalDrinkShopSaleCount: return Total(OnSale(DrinkShop), Counters::totalDrinkShopSaleCount);
    case Kind::FoodShopSaleCount: return Count(OnSale(FoodShop));
    case Kind::TotalFoodShopSaleCount: return Total(OnSale(FoodShop), Counters::totalFoodShopSaleCount);
    case Kind::EquipShopSaleCount: return Count(OnSale(EquipShop));
    case Kind::TotalEquipShopSaleCount: return Total(OnSale(EquipShop), Counters::totalEquipShopSaleCount);
    case Kind::TravelHallDoubleAdCount: return Count(On(E::OnTravelHallDoubleAd_NoArgs));
    case Kind::CleanGarbageCount: return Count(On(E::OnCleanGarbage_NoArgs));
    case Kind::TotalCleanGarbageCount: return Total(On(E::OnCleanGarbage_NoArgs), Counters::totalCleanGarbageCount);
    case Kind::CompleteQuestionMissionCount: return Count(OnText(E::OnRecommendSpotArgs, "True"));
    case Kind::TotalCompleteQuestionMissionCount:
      return Total(OnText(E::OnRecommendSpotArgs, "True"), Counters::totalCompleteQuestionMissionCount);
    case Kind::TotalCompleteQuestionMissionFalseCount:
      return Total(OnText(E::OnRecommendSpotArgs, "False"), Counters::totalCompleteQuestionMissionFalseCount);

    // Customers.
    case Kind::TotalReceptionCusCount:
      return Total(OnAnyText(E::OnReceptionACusArgs), Counters::totalReceptionCusCount);
    case Kind::ComeCusCount:
      return Rule{{On(E::OnCusUnlock_NoArgs), On(E::OnSpecCusUnlock_NoArgs)}, UnlockedCustomers};
    case Kind::UpCusRelationLv:
      return State(OnText(E::OnCusRelationLvChangedArgs, id), [id] { return RelationLevel(id); });
    case Kind::ExpelDebuffSpcuCount: return Count(On(E::OnExpelDebuffSpcuCountChanged_NoArgs));
    case Kind::AgreeBuffSpcuCount: return Count(On(E::OnAgreeBuffSpcuCountChanged_NoArgs));
    case Kind::ExclusionBehav6Count: return Count(On(E::OnBehav6Exclusion_NoArgs));
    case Kind::TotalExclusionBehav6Count:
      return Total(On(E::OnBehav6Exclusion_NoArgs), Counters::totalExclusionBehav6Count);
    case Kind::ExclusionBehav7Count: return Count(On(E::OnBehav7Exclusion_NoArgs));
    case Kind::TotalExclusionBehav7Count:
      return Total(On(E::OnBehav7Exclusion_NoArgs), Counters::totalExclusionBehav7Count);

    // Missions.
    case Kind::CompleteDailyMission: return Count(OnAnyText(E::OnMissionClaimAwardArgs));
    case Kind::TotalCompleteAllDailyMissionCount:
      return Total(On(E::OnCompleteAllDailyMission_NoArgs), Counters::totalCompleteAllDailyMissionCount);
    case Kind::CompleteEntrustCount: return Count(On(E::OnEntrustComplete_NoArgs));
    case Kind::TotalCompleteEntrustCount: return Total(On(E::OnEntrustComplete_NoArgs), Counters::completeEntrustCount);
    case Kind::CompleteExpatriatesCount: return Count(On(E::OnExpatriatesComplete_NoArgs));
    case Kind::TotalCompleteExpatriatesCount:
      return Total(On(E::OnExpatriatesComplete_NoArgs), Counters::completeExpatriatesCount);
    case Kind::CompleteSpMissionCount: return Count(OnAnyText(E::OnSpecialMissionCompleteArgs));
    case Kind::TotalCompleteSpMissionCount:
      return Total(OnAnyText(E::OnSpecialMissionCompleteArgs), Counters::totalCompleteSpMissionCount);
    case Kind::GetQTEMissionCount: return Count(On(E::OnGetQTEMissionCount_NoArgs));
    case Kind::TotalGetQTEMissionCount:
      return Total(On(E::OnGetQTEMissionCount_NoArgs), Counters::totalGetQTEMissionCount);

    // The world map.
    case Kind::BuyRoute:
      return State(OnRoute(), [id] { return ValueIf(GameDataMgr::_RouteUserData()->CheckRouteIsSign(id), 1); });
    case Kind::FindSpotCount: return Count(OnRoute({Find}));
    case Kind::TotalFindSpotCount: return RoutesWith({Find, OpenUp, Sign});
    case Kind::SignSpotCount: return Count(OnRoute({Sign}));
    case Kind::TotalSignSpotCount: return RoutesWith({Sign});
    case Kind::SignServiceCount: return Count(OnAnyText(E::OnSpotServiceLvChangedArgs));
    case Kind::TotalSignServiceCount: return State(OnAnyText(E::OnSpotServiceLvChangedArgs), SignedServices);
    case Kind::GetServiceCount: return Count(On(E::OnGetService));
    case Kind::TotalGetServiceCount: return Total(On(E::OnGetService), Counters::totalGetServiceCount);
    case Kind::BuildedTAStoreCount: return Count(OnStoreBuilt());
    case Kind::TotalBuildedTAStoreCount: return State(OnStoreBuilt(), BuiltStores);
    case Kind::BuildedTAStore:
      return State(OnText(E::OnTAStoreStatusChanged_Args, id), [=] { return ValueIf(IsStoreBuilt(id), target); });

    // Guides and tour groups.
    case Kind::TGRecruit: return Count(OnAmount(E::OnTGRecruitArgs));
    case Kind::TotalTGRecruit: return Total(OnAnyText(E::OnTGRecruitArgs), Counters::totalTGRecruit);
    case Kind::RecruitTGCount:
      return State(OnAnyText(E::OnTGLvChangeArgs), [] { return GameDataMgr::_TGUserData()->GetRecruitTGNum(); });
    case Kind::UpLvTGCount: return Count(OnGuideLevelUp());
    case Kind::TotalUpLvTGCount: return Total(OnGuideLevelUp(), Counters::totalUpLvTGCount);
    case Kind::UpTGToLv: return State(OnText(E::OnTGLvChangeArgs, id), [id] { return GuideLevel(id); });
    case Kind::DispatchTGTGroupCount: return Count(OnDispatch());
    case Kind::TotalDispatchTGTGroupCount: return Total(OnDispatch(), Counters::tgTGroupCount);
    case Kind::TGTGroupTagrtLvCount: return Count(OnDispatch(id));
    case Kind::TotalTGTGroupTagrtLvCount: return Rule{};  // Dispatches are not totalled by rarity.

    // The games.
    case Kind::OpenUpGameCount: return Count(On(E::OnStartOpenUpGame_NoArgs));
    case Kind::ExploreGameCount: return Count(On(E::OnStartExploreGame_NoArgs));
    case Kind::TotalExploreGameCount: return Total(On(E::OnStartExploreGame_NoArgs), Counters::exploreGameCount);
    case Kind::StationGroupCount: return Count(On(E::OnStationGroupStart));
    case Kind::TotalStationGroupCount: return Total(On(E::OnStationGroupStart), Counters::totalStationGroupCount);
    case Kind::StartTourneyCount: return Count(OnTourneyRoundStart());
  }
  // clang-format on
  return std::nullopt;
}

}  // namespace

bool SubscribeToAction(BaseActionConditionObsever& observer, EActionConditionType kind, const IActionCondition& goal) {
  const auto rule = RuleOf(kind, goal.GetTargetId(), goal.GetTarget());
  if (!rule) return false;

  const auto report = [self = Ref(&observer), reading = rule->reading](int64_t amount) {
    if (!reading) {
      self->AddProgress(amount);
    } else if (const auto value = reading()) {
      self->SetProgress(*value);
    }
  };
  if (rule->reading) report(0);
  for (const Trigger& trigger : rule->triggers) trigger(observer, report);
  return true;
}
