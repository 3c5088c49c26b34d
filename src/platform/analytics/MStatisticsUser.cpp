// The user properties of MStatistics, and the listeners that keep them current.

#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/player/PlayerUserData.h"
#include "data/player/TempUserData.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/TALvUserData.h"
#include "platform/analytics/MStatistics.h"
#include "platform/analytics/ThinkingAnalyticsBridge.h"
#include "store/model/AdsPlayMgr.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideEvents.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/RouteUserDataArgs.h"
#include "worldmap/model/TAStoreUserDataArgs.h"
#include "worldmap/model/WorldMapEvents.h"

namespace MStatistics {

namespace {

constexpr const char* kReportTimer = "PerSecReport";
// Ten minutes, although the timer's name speaks of seconds.
constexpr float kReportSeconds = 600;

// Replaces earlier values, where SetOnce keeps them. The bridge drops both until it has started.
void Set(const AnalyticsProperties& properties) { ThinkingAnalyticsBridge::Instance()->UserSet(properties); }
void SetOnce(const AnalyticsProperties& properties) { ThinkingAnalyticsBridge::Instance()->UserSetOnce(properties); }
// Guards the functions that read player data, since a listener or the timer may call them before
// the saves are loaded.
bool IsLoaded() { return GameDataMgr::Instance()->IsInitUserData; }
DateTime Now() { return Tools::GetDateTime(TimeHelper::GetServerTime(), false); }

void OnBagChanged(const OnBagGoodsItemCountChangedArgs& change) {
  using namespace GoodsID;
  // The same six goods that ThinkingAnalyticsBridge::DynamicProp reports, so the two lists have to
  // change together.
  for (const char* id : {ID_Money, ID_Diamond, ID_TGEXP, ID_Contract, ID_ExplorePower, ID_Leaflet}) {
    if (change.id == id) UpdateDynamicSuperProperties();
  }
}

void OnRouteStatusChanged(const OnRouteStatusChangedArgs& change) {
  if (change.m_Status == ERouteStatus::Sign) UserSetOnSignNewRoute();
}

void OnStoreStatusChanged(const OnCommonStringArgs& change) {
  // Null before the saves are loaded, so the next test covers both that and a store that was not
  // found.
  const auto store = IsLoaded() ? GameDataMgr::_RouteUserData()->GetTAStoreData(change.msg) : nullptr;
  if (store && store->status() == ETAStoreStatus::AreadyBuilded) UserSetOnBuildTAStore();
}

void OnAgencyLevelChanged() {
  UpdateDynamicSuperProperties();
  UserSetOnTAUpLv();
}

void OnLeaveGame() {
  UserSetOnAppLoseFocus();
  // Sends at once what the timer would otherwise send up to ten minutes later.
  UserSetOnPerSecAndAppLoseFocus();
}

}  // namespace

void InitRepoartHook() {
  TimerMgr* timers = TimerMgr::Instance();
  // A running timer is left as it is, so a repeated call neither doubles the reports nor restarts
  // the wait.
  if (!timers->IsRunning(kReportTimer))
    timers->AddTimerRepeat(kReportTimer, kReportSeconds, &UserSetOnPerSecAndAppLoseFocus);

  MEventCentre::AddListener<::OnBagGoodsItemCountChangedArgs>(MEventType::OnBagGoodsItemCountChangedArgs,
                                                              &OnBagChanged);
  MEventCentre::AddListener<::OnRouteStatusChangedArgs>(MEventType::OnRouteStatusChangedArgs, &OnRouteStatusChanged);
  // What changed level does not matter here, so one listener that ignores its argument serves all
  // three events.
  for (const EventOf<OnCommonStringArgs>& levelChange :
       {MEventType::OnRouteLvChangedArgs, MEventType::OnSpotServiceLvChangedArgs, MEventType::OnTGLvChangeArgs}) {
    MEventCentre::AddListener<OnCommonStringArgs>(levelChange, [](auto&) { UpdateDynamicSuperProperties(); });
  }
  MEventCentre::AddListener<OnCommonStringArgs>(MEventType::OnTGRecruitArgs, [](auto&) { UserSetOnGetNewTG(); });
  MEventCentre::AddListener<OnCommonStringArgs>(MEventType::OnTAStoreStatusChanged_Args, &OnStoreStatusChanged);
  // Events without arguments take an Action<>, so the plain functions are wrapped.
  MEventCentre::AddListener(MEventType::OnTravelLvChanged_NoAgrs, Action<>(&OnAgencyLevelChanged));
  MEventCentre::AddListener(MEventType::OnLeaveGame_NoArgs, Action<>(&OnLeaveGame));
}

void UpdateDynamicSuperProperties() { ThinkingAnalyticsBridge::Instance()->UpdateDynamicSuperProperties(); }

void UserSetOnceOnAppLaunch() {
  // Called at every start of the bridge, yet the first values stay: launches on Monday and Friday
  // leave Monday's time. It reads no saves and so needs no IsLoaded test.
  SetOnce({{"channel", ThinkingAnalyticsBridge::Channel()}, {"first_launch_time_ts", Now()}});
}
void UserSetOnAppLaunch() { Set({{"last_launch_time_ts", Now()}}); }
void UserSetOnceOnRegister() { SetOnce({{"account_id", Tools::GetDeviceID()}}); }
void UserSetOnceOnFirstCompleteAD() { SetOnce({{"first_ad_time_ts", Now()}}); }

void UserSetOnceOnCreateRole() {
  if (!IsLoaded()) return;
  // The name stays as first reported. After a renaming, DynamicProp sends the new one with events,
  // while this property keeps the old.
  SetOnce({{"role_name", GameDataMgr::_PlayerUserData()->travelAgencyName()},
           {"device_id", Tools::GetDeviceID()},
           {"register_time_ts", Now()}});
}

void UserSetOnCompleteAD() {
  // The time is replaced at each call, unlike first_ad_time_ts, and the count is a total read from
  // AdsPlayMgr, not a step added here.
  if (IsLoaded()) Set({{"last_ad_time_ts", Now()}, {"total_ad_num", AdsPlayMgr::Reward()->adsRewardCompleteCount()}});
}

void UserSetOnAppLoseFocus() {
  if (IsLoaded()) Set({{"current_session_time", GameDataMgr::_TempUserData()->GetLong("GameTotalTimeKey")}});
}

void UserSetOnPerSecAndAppLoseFocus() {
  if (!IsLoaded()) return;
  // A snapshot of amounts and scores as they stand, so the next run makes good one that was
  // missed.
  Set({{"current_diamond", Bag::Diamond()->Count()},
       {"current_money", Bag::Money()->Count()},
       {"current_expbook", Bag::TGExpBook()->Count()},
       {"current_contract", Bag::Contract()->Count()},
       {"current_decoration_score", GameDataMgr::_AffectUserData()->mainTAScore()},
       {"current_scene_score", GameDataMgr::_RouteUserData()->GetCurTotalSpotScoreValue()},
       {"current_tour_score", GameDataMgr::_TGUserData()->GetTotalTGScore()}});
}

void UserSetOnTAUpLv() {
  if (IsLoaded()) Set({{"current_level", GameDataMgr::_TALvUserData()->lv()}});
}

void UserSetOnBuildTAStore() {
  if (!IsLoaded()) return;
  // Counts the built stores afresh instead of adding one, so a repeated event does no harm: three
  // built stores give 3 however often it comes.
  const auto stores = GameDataMgr::_RouteUserData()->GetTAStoreByBuildStatus(ETAStoreStatus::AreadyBuilded);
  Set({{"current_route_num", std::ssize(stores)}});
}

void UserSetOnGetNewTG() {
  if (IsLoaded()) Set({{"current_tour_num", GameDataMgr::_TGUserData()->GetRecruitTGNum()}});
}

void UserSetOnSignNewRoute() {
  if (!IsLoaded()) return;
  // Counts the routes that are in the Sign status at this moment; ssize makes the count a signed
  // number.
  Set({{"current_scene_num", std::ssize(GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Sign}))}});
}

}  // namespace MStatistics
