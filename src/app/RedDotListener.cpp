/*
 * Decides when red dots go on and off, and passes each decision to ReddotMgr through small marking
 * helpers. RegistListener first covers what is already true, then subscribes the rules to the
 * event bus; a repeating timer looks after the special missions. The rules read the user data and
 * the configuration afresh each time. Some only light a dot and leave the clearing to a claim
 * event, while others set it on or off on each run.
 */
#include "app/RedDotListener.h"

#include "core/Constant.h"
#include "core/MEventCentre.h"
#include "core/MEventType.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/conditions/ConditionHelper.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "data/player/TempUserData.h"
#include "data/shell/RedDotUserData.h"
#include "data/shop/ShopAdsAwardCfgs.h"
#include "data/shop/ShopExcCfgs.h"
#include "data/shop/StoreUserData.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallRedDots.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "progression/model/AchievementCfgs.h"
#include "progression/model/AchievementUserData.h"
#include "progression/model/DailyMissionUserDataArgs.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/model/ProgressionRedDots.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "store/model/StoreEvents.h"
#include "store/model/StoreRedDots.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TGroupUserDataArgs.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tourguides/model/TourGuideRedDots.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapEvents.h"
#include "worldmap/model/WorldMapRedDots.h"

namespace {

namespace Dot = RedDotTypes;

constexpr float kCheckSeconds = 1.5f;

// The tag tells apart the items that share a leaf, so a dot must be cleared with the same tag that
// lit it.
void Mark(const RedDotType& leaf, bool lit, const std::string& tag) {
  ReddotMgr::Instance()->MarkReddot(leaf, lit, tag);
}

// For the events whose text is the tag.
void MarkOn(const EventOf<OnCommonStringArgs>& event, const RedDotType& leaf, bool lit) {
  // The capture copies the leaf and the state, since the listener outlives this call. The state is
  // fixed per subscription, so lighting and clearing take two events.
  MEventCentre::AddListener<OnCommonStringArgs>(event,
                                                [=](const OnCommonStringArgs& args) { Mark(leaf, lit, args.msg); });
}

// The bag is only asked when the conditions hold. Nothing is spent here.
bool CanPay(const std::vector<Condition>& conditions, const std::vector<GoodsItem>& costs) {
  return ConditionHelper::IsMeetConditions(conditions) && GameDataMgr::_InBagItemUserData()->CheckConsum(costs);
}

// Missions.

void OnAchievementProgress(const OnAchievementProgressUpdateArgs& args) {
  Shared<AchievementUserDataArgs> entry;
  // Progress short of the goal and achievements without a configuration are ignored. This rule
  // never clears a dot; the claim event does.
  if (!args.IsComplete || !GameDataMgr::AchievementCfgs()->GetConfig(args.AchievementID)) return;
  if (GameDataMgr::_AchievementUserData()->Find(args.AchievementID, entry) && !entry->HasClaimAward) {
    Mark(Dot::Mission_Achievement_Complete, true, args.AchievementID);
  }
}

void OnDailyMissionProgress(const OnDMUpdateROPArgs& args) {
  const auto mission = GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>()->FindMission(args.MissionID);
  // A mission whose award has been claimed stays dark even if its progress is reported again.
  if (args.IsComplete && mission && !mission->HasClaimAward) Mark(Dot::Mission_Task_Complete, true, args.MissionID);
}

// The observers start before these rules, and a goal that reads a total or a state may be reached right then.
void MarkGoalsAlreadyReached() {
  for (const auto& entry : GameDataMgr::_AchievementUserData()->GetList()) {
    // Feeds the stored state through the event handler, so the same checks apply: a goal that
    // isn't met, or whose award is claimed, lights nothing.
    OnAchievementProgress({entry->ID, entry->HasMeetCondition});
  }
  for (const auto& mission : GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>()->GetMissions()) {
    OnDailyMissionProgress({mission->ID, mission->HasMeetCondition});
  }
}

// The hall.

void OnCustomerRelation(const OnCommonStringArgs& args) {
  const auto customers = GameDataMgr::_CustomerUserData();
  Shared<CusRelationCfgsItem> unclaimed;
  if (!customers->GetDataById(args.msg)) return;
  // Fills in the level whose award is still waiting, and leaves the pointer empty if there is
  // none. The tag comes from that level, not from the customer's ID.
  customers->CheckRelationLvAwardIsGet(args.msg, unclaimed);
  if (unclaimed) Mark(Dot::Setting_CusCollection_Page_Item_award, true, unclaimed->RedDotTag());
}

// For changes of level rather than of the bag. Both rules return early for goods that don't
// concern them, so they are given money, which both accept.
void RefreshPurchases() {
  RedDotListener::EquipLvUpOrBuy(*Bag::Money()->GoodsConfig());
  RedDotListener::AssistantLvUpOrBuy(*Bag::Money()->GoodsConfig());
}

// Offers the change to four rules, and each filters for itself. Diamonds, for example, get past
// the first check of AssistantLvUpOrBuy but not that of EquipLvUpOrBuy. Goods without a
// configuration reach none of them.
void OnBagChanged(const OnBagGoodsItemCountChangedArgs& change) {
  const auto goods = GameDataMgr::InBagItemCfgs()->GetConfig(change.id);
  if (!goods) return;
  RedDotListener::TourGuide_LvUp(*goods);
  RedDotListener::TourGuide_Compound(*goods);
  RedDotListener::EquipLvUpOrBuy(*goods);
  RedDotListener::AssistantLvUpOrBuy(*goods);
}

// The store.

void MarkFreeExchanges() {
  // A reset can bring in other slots. Dots tagged with the old ones would no longer be visited
  // below, so the leaf is emptied first.
  ReddotMgr::Instance()->ClearKey(Dot::ShopFreeExc);
  const auto store = GameDataMgr::_StoreUserData();
  for (const auto& slots : {store->excDailyData, store->excGTData}) {
    for (const auto& slot : slots) {
      const auto offer = GameDataMgr::ShopExcCfgs()->GetItem(slot->FID, slot->ID);
      // An exchange counts as free while more remain than the daily maximum: with a maximum of 5,
      // a slot with 6 left is lit and one with 5 is not.
      if (offer) Mark(Dot::ShopFreeExc, slot->RemainingExcCount > offer->DailyMax, slot->ID);
    }
  }
}

void MarkAdAwards() {
  const int64_t watched = GameDataMgr::_TempUserData()->GetLong(Constant::tempKey_AdsDailyCountKey());
  for (const auto& award : GameDataMgr::ShopAdsAwardCfgs()->GetListCopy()) {
    // Reaching the count is enough: an award that needs 3 ads lights at the third. Claimed awards
    // are passed over, and the claim event clears the dot.
    if (watched >= award->NeedAdCount && !GameDataMgr::_StoreUserData()->IsAdsAwardGet(award->ID)) {
      Mark(Dot::ShopAdsAward_Complete, true, award->ID);
    }
  }
}

// The world map and its guides.

void MarkGuide(const std::string& guideId) {
  const auto guide = GameDataMgr::_TGUserData()->GetTGUserData(guideId);
  if (!guide) return;
  // The dot for a new guide is only ever lit here, while the level-up dot below is set either way,
  // so it goes out when the guide can no longer advance.
  if (guide->isNew()) Mark(Dot::TourGuide_Find, true, guideId);
  Mark(Dot::TourGuide_LvUp, guide->CanLvUp(), guideId);
}

// Goes through all routes still lit under this leaf, not just the one in the event, so a dot left
// from an earlier signing goes out too.
void ClearSignedRoutes() {
  const auto& lit = GameDataMgr::_RedDotUserData()->GetRedDotDic();
  const auto routes = lit.find(Dot::Spot_Sign_Item.Name());
  if (routes == lit.end()) return;
  // Loops over a copy, because clearing a dot can change the stored list during the loop.
  for (const std::string& routeId : std::vector(routes->second)) {
    const bool isSigned = GameDataMgr::_RouteUserData()->GetRouteStatus(routeId) == ERouteStatus::Sign;
    if (isSigned) Mark(Dot::Spot_Sign_Item, false, routeId);
  }
}

void OnRouteStatus(const OnRouteStatusChangedArgs& args) {
  const bool isFound = args.m_Status == ERouteStatus::Find, isSigned = args.m_Status == ERouteStatus::Sign;
  if (const auto route = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(args.m_RouteId)) {
    // This leaf is lit for a route that is found or opened up, and cleared for any other status.
    // Spot_Sign_Item below differs: Find lights it, Sign clears it, and OpenUp leaves it as it is.
    const bool awaitsSigning = isFound || args.m_Status == ERouteStatus::OpenUp;
    // The leaf is named after the route's FID, so an FID of "A" gives "A_SpotSign_Item".
    ReddotMgr::Instance()->MarkReddot(route->FID + "_SpotSign_Item", awaitsSigning, args.m_RouteId);
  }
  ClearSignedRoutes();
  if (isFound || isSigned) Mark(Dot::Spot_Sign_Item, isFound, args.m_RouteId);
  // The build conditions of the stores may depend on signed routes, so they are checked again.
  if (isSigned) RedDotListener::CheckNewSpotBuild();
}

void OnStoreStatus(const OnCommonStringArgs& args) {
  const auto store = GameDataMgr::_RouteUserData()->GetTAStoreData(args.msg);
  // Relies on the order of the statuses. Earlier ones change nothing, WaiteCheck lights the dot,
  // and later ones clear it.
  if (store && store->status() >= ETAStoreStatus::WaiteCheck) {
    Mark(Dot::SpotBuild_Complete, store->status() == ETAStoreStatus::WaiteCheck, args.msg);
  }
}

void OnTourGroupStatus(const OnGeneralArgs& args) {
  const auto mission = args.As<Shared<TGroupUserDataArgs>>();
  if (mission && mission->status() == ETGroupStatus::Finished) Mark(Dot::Travel_Get_Item, true, mission->missionID());
}

}  // namespace

// Events only tell of changes, so the first two calls deal with what already holds. The
// subscriptions after them keep the dots up to date.
void RedDotListener::RegistListener() {
  UpdateSecondsCheck();
  MarkGoalsAlreadyReached();
  MEventCentre::AddListener<OnAchievementProgressUpdateArgs>(MEventType::OnAchievementProgressUpdateArgs,
                                                             &OnAchievementProgress);
  MarkOn(MEventType::OnAchievementClaimAwardArgs, Dot::Mission_Achievement_Complete, false);
  MEventCentre::AddListener<OnDMUpdateROPArgs>(MEventType::OnDMUpdateROPArgs, &OnDailyMissionProgress);
  MarkOn(MEventType::OnMissionClaimAwardArgs, Dot::Mission_Task_Complete, false);
  MarkOn(MEventType::OnSpecialMissionClaimAwardArgs, Dot::Mission_Special_Complete, true);
  MarkOn(MEventType::OnSpecialMissionCompleteArgs, Dot::Mission_Special_Complete, false);
  MEventCentre::AddListener<OnCommonStringArgs>(MEventType::OnCusRelationLvChangedArgs, &OnCustomerRelation);
  MEventCentre::AddListener<OnCommonStringArgs>(MEventType::OnTGLvChangeArgs,
                                                [](const auto& args) { MarkGuide(args.msg); });
  MEventCentre::AddListener<OnBagGoodsItemCountChangedArgs>(MEventType::OnBagGoodsItemCountChangedArgs, &OnBagChanged);
  MEventCentre::AddListener(MEventType::OnTravelLvChanged_NoAgrs, Action<>(&RefreshPurchases));
  // A new equipment level rechecks the assistants as well as the equipment, whereas an assistant's
  // level rechecks only the assistants.
  MEventCentre::AddListener<OnEquipLvChangeArgs>(MEventType::OnViewEquipLvChangeArgs,
                                                 [](const auto&) { RefreshPurchases(); });
  MEventCentre::AddListener<OnCommonStringArgs>(MEventType::OnAssistantLvChangeArgs,
                                                [](const auto&) { AssistantLvUpOrBuy(*Bag::Money()->GoodsConfig()); });
  MarkOn(MEventType::OnStoreExcArgs, Dot::ShopFreeExc, false);
  MEventCentre::AddListener(MEventType::OnStoreReSetExcNoArgs, Action<>(&MarkFreeExchanges));
  MEventCentre::AddListener(MEventType::OnLookAdNoArgs, Action<>(&MarkAdAwards));
  MarkOn(MEventType::OnStoreGetAdAwardArgs, Dot::ShopAdsAward_Complete, false);
  MEventCentre::AddListener(MEventType::OnTravelLvChanged_NoAgrs, Action<>(&CheckNewSpotBuild));
  MEventCentre::AddListener<OnRouteStatusChangedArgs>(MEventType::OnRouteStatusChangedArgs, &OnRouteStatus);
  MEventCentre::AddListener<OnCommonStringArgs>(MEventType::OnTAStoreStatusChanged_Args, &OnStoreStatus);
  MEventCentre::AddListener<OnGeneralArgs>(MEventType::OnTGroupStatusChanged_Args, &OnTourGroupStatus);
}

void RedDotListener::UpdateSecondsCheck() {
  TimerMgr::Instance()->AddTimerRepeat("RedDotListenerTime", kCheckSeconds, &Check);
  // The timer repeats only Check. Building sites are looked at once here, then again when the
  // travel level changes or a route is signed.
  CheckNewSpotBuild();
}

void RedDotListener::Check() {
  const auto missions = GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>();
  for (const auto& entrust : missions->excuteEntrustL()) {
    // Passes no conditions, so the answer rests on the goods in the bag. It is set either way on
    // each tick, and the dot goes out again if the goods are spent elsewhere.
    Mark(Dot::Mission_Special_Complete, CanPay({}, ToGoodsList(entrust->m_ConsumeD)), entrust->GetRedDotTag());
  }
  for (const auto& job : missions->excuteExpatriatesL()) {
    Mark(Dot::Mission_Special_Complete, job->m_Status == EExpatriatesStatus::CanComplete, job->GetRedDotTag());
  }
}

void RedDotListener::CheckNewSpotBuild() {
  for (const auto& store : GameDataMgr::TAStoreCfgs()->GetListCopy()) {
    const bool isUnbuilt =
        GameDataMgr::_RouteUserData()->GetTAStoreData(store->ID)->status() == ETAStoreStatus::NotBuild;
    // The conditions are evaluated only for unbuilt stores. The others are marked false, which
    // clears the dot once building has begun. Each configured store must have a record, since the
    // status is read without a check.
    Mark(Dot::SpotBuild_Item, isUnbuilt && ConditionHelper::IsMeetConditions(store->TABuildCond), store->ID);
  }
}

void RedDotListener::TourGuide_LvUp(const InBagItemCfgsItem& goods) {
  if (goods.ID != GoodsID::ID_Money && goods.ID != GoodsID::ID_TGEXP && !goods.IsDebris()) return;
  // Rechecks all of the player's guides, because money and experience are shared and the debris
  // isn't matched to its guide here.
  for (const std::string& guideId : GameDataMgr::_TGUserData()->GetGuideIds()) MarkGuide(guideId);
}

void RedDotListener::TourGuide_Compound(const InBagItemCfgsItem& goods) {
  if (!goods.IsDebris()) return;
  // Candidates come from the configuration, not from the player's guides, so those not yet owned
  // are covered too.
  for (const auto& guide : GameDataMgr::TGCfgs()->GetCfgByTag(ETGTags::CanRecruit)) {
    Mark(Dot::TourGuide_Compound, guide->CheckCanCompound(), guide->ID);
  }
}

void RedDotListener::EquipLvUpOrBuy(const InBagItemCfgsItem& goods) {
  if (goods.ID != GoodsID::ID_Money) return;
  for (const auto& facility : GameDataMgr::ViewEquipCfgs()->GetListCopy()) {
    const int64_t level = GameDataMgr::_ViewEquipUserData()->GetEquipData(facility->ID)->lv();
    // The level doubles as the index of the next step: level 0 reads entry 0, the purchase, and
    // level 2 reads entry 2. With three entries, level 3 has no next step, and both dots go out.
    const auto next = level < std::ssize(facility->EquipLVs) ? facility->EquipLVs.at(level) : nullptr;
    const bool affordable = next && facility->IsShowEquip == 1 && Bag::Money()->Count() >= next->Price &&
                            CanPay(next->BuyCond, next->BuyConsums);
    const bool inHall = facility->ViewEquipType == EnumName(EViewEquipType::TravelHall);
    // Both dots are written each time, so a purchase that takes the level from 0 to 1 clears the
    // first and leaves the second to decide.
    Mark(inHall ? Dot::FBtnEquipNew_In_Item : Dot::FBtnEquipNew_outside_Item, affordable && level == 0, facility->ID);
    Mark(inHall ? Dot::FBtnEquipUp_In_LvUp : Dot::FBtnEquipUp_outside_LvUp, affordable && level > 0, facility->ID);
  }
}

void RedDotListener::AssistantLvUpOrBuy(const InBagItemCfgsItem& goods) {
  if (goods.ID != GoodsID::ID_Money && goods.ID != GoodsID::ID_Diamond) return;
  for (const auto& row : GameDataMgr::AssistantCfgs()->GetListCopy()) {
    const auto assistant = GameDataMgr::_AssistantUserData()->GetAssistantData(row->ID);
    // As with equipment, the current level is the index of the next step, and at the top level
    // there is none.
    const auto next = assistant->lv < std::ssize(row->AssistantLVs) ? row->AssistantLVs.at(assistant->lv) : nullptr;
    const bool qualifies = next && CanPay(next->LVCond, next->LvConsums);
    // True once the end time has been reached by the server's clock: with an end time of 1000, it
    // is false at 999 and true at 1000. It holds back only the upgrade dot.
    const bool isSenior = assistant->seniorityEndTime <= TimeHelper::GetServerTime();
    Mark(Dot::FBtnAssBuy_Item, qualifies && assistant->lv == 0 && assistant->isUnLockLook == 0, row->ID);
    Mark(Dot::FBtnAssUp_Item, qualifies && assistant->lv > 0 && isSenior && Bag::Money()->Count() >= next->Price,
         row->ID);
  }
}
