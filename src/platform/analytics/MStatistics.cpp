// The events. The user properties are in MStatisticsUser.cpp.

#include "platform/analytics/MStatistics.h"

#include "core/AnalyticsHook.h"
#include "core/events/EventCenter.h"
#include "data/GameDataMgr.h"
#include "data/player/TempUserData.h"
#include "platform/analytics/AnalyzeInit.h"
#include "platform/analytics/ThinkingAnalyticsBridge.h"
#include "tutorials/model/GuideReportCfgs.h"

namespace MStatistics {

namespace {

// Sets the hook during static initialisation, so it does not depend on Init. The comma expression
// only yields a value for the constant. A call that comes before the bridge has started is dropped
// there.
const bool kHooked = (AnalyticsHook::onPlayerChanged = &UpdateDynamicSuperProperties, true);

// Remembers what the last rewarded ad paid.
struct TopOnEcpmEvent : Object {
  double ecpm = 0;
};

// Null until Init. It doubles as the sign that the price listener is in place, so it is set once
// and never cleared.
Shared<TopOnEcpmEvent> topOnEcpmEvent;

void Track(const std::string& name, const AnalyticsProperties& properties = {}) {
  ThinkingAnalyticsBridge::Instance()->OnEvent(name, properties);
}

// Levels 1, 5, 10, 15 and 20 count, then every tenth: 25 fails because 25 % 10 is 5, while 30
// passes. Zero and negative levels fail both tests.
bool IsMilestoneLevel(int64_t lv) { return lv == 1 || (lv > 1 && lv % (lv <= 20 ? 5 : 10) == 0); }

}  // namespace

void Init() {
  InitRepoartHook();
  // A repeated call still runs InitRepoartHook, but adds no second price listener.
  if (topOnEcpmEvent) return;
  topOnEcpmEvent = MakeShared<TopOnEcpmEvent>();
  // The price must be sent as a double: any_cast throws std::bad_any_cast for another type, even
  // int or float.
  EventCenter::AddEvent(topOnEcpmEvent.get(), "TopOnEcpm",
                        [](const std::any& price) { topOnEcpmEvent->ecpm = std::any_cast<double>(price); });
}

// Tests and marks in one step, so call it only when the report follows. Both places are read
// before either is written; writing first would make the answer true at once. A mark found in one
// place is copied to the other: with 1 in the preferences and nothing in the saves, the saves get
// it and the result is true. Without saves, the preferences alone count.
bool IsAreadyReport(const std::string& key) {
  const auto saved = GameDataMgr::_TempUserData();
  const bool inPreferences = Preferences::GetInt(key) == 1, inSaves = saved && saved->GetLong(key) == 1;
  if (!inPreferences) Preferences::SetInt(key, 1);
  if (!inSaves && saved) saved->Set(key, "1");
  return inPreferences || inSaves;
}

void OnRegister() {
  if (IsAreadyReport("register")) return;
  Track("register");
  RangersAppLog::Register();
}

void OnLogin() { Track("login"); }

void OnTutorial(const std::string& guideReportCfgID) {
  const auto row = GameDataMgr::GuideReportCfgs()->GetConfig(guideReportCfgID);
  // The row is tested first, so an id without one is not marked. The id itself is the mark's key
  // and must not coincide with "register" or "show_ad".
  if (!row || IsAreadyReport(guideReportCfgID)) return;
  Track("tutorial", {{"tutorial_type", row->ReportType},
                     {"tutorial_step", row->ReportProperty},
                     {"tutorial_step_description", row->ReportDes}});
}

void OnUser_Level_Up(int64_t lv) { Track("user_level_up", {{"level", lv}}); }
void OnApp_Raise(const std::string& result) { Track("app_raise", {{"raise_result", result}}); }

void OnCompleteTask_Guide(const std::string& missionID) { Track("task_guide", {{"guide_task_id", missionID}}); }
void OnCompleteTask_Daily(const std::string& missionType) { Track("task_daily", {{"daily_task_id", missionType}}); }

void OnCompleteTask_Achievement(const std::string& missionID) {
  Track("task_achievement", {{"achievement_id", missionID}});
}

void OnEntrust_Receive(const std::string& id, bool isAccept) {
  Track("entrust_receive", {{"id", id}, {"is_accept", isAccept}});
}

void OnEntrust_Complete(const std::string& id, int64_t completeElapsedTime) {
  Track("entrust_complete", {{"id", id}, {"elapsed_time_since_acception", completeElapsedTime}});
}

void OnQte_Game(const std::string& type, bool isAccept) {
  Track("qte_game", {{"type", type}, {"is_accept", isAccept}});
}

void OnShow_Ad(const std::string& reason, EADType adType) {
  // The mark is made here, so the first-ad time and the attribution call go with the same report
  // that carries is_first_ad as true.
  const bool isFirst = !IsAreadyReport("show_ad");
  if (isFirst) {
    UserSetOnceOnFirstCompleteAD();
    RangersAppLog::FirstAd();
  }
  // The price is the last one heard, so TopOnEcpm has to arrive before this call. It is 0 before
  // the first price or without Init.
  Track("show_ad", {{"ad_type", EnumName(adType)},
                    {"ad_reason", reason},
                    {"is_first_ad", isFirst},
                    {"ad_iscompleted", "广告完成播放"},
                    {"ad_ecpm", topOnEcpmEvent ? topOnEcpmEvent->ecpm : 0.0}});
}

void OnShow_Ad_Notready(const std::string& reason, EADType adType) {
  // Leaves the show_ad mark alone, so the next completed ad can still be the first.
  Track("show_ad_notready", {{"ad_type", EnumName(adType)}, {"ad_reason", reason}, {"ad_notready", "广告没准备好"}});
}

void OnStore_Buy(const std::string& goodsName) { Track("store_buy", {{"goods_name", goodsName}}); }
void OnStore_Gift(int giftId) { Track("store_gift", {{"gift_id", giftId}}); }

void OnBuy_Decoration(const std::string& viewEquipID, int64_t lv) {
  if (lv >= 1) Track("buy_decoration", {{"decoration_id", viewEquipID}, {"level", lv}});
}

void OnBuy_Employee(const std::string& assID, int64_t lv) {
  if (lv >= 1) Track("buy_employee", {{"employee_id", assID}, {"level", lv}});
}

void OnBuy_Guide(const std::string& tgID, int64_t lv) {
  if (IsMilestoneLevel(lv)) Track("buy_guide", {{"employee_id", tgID}, {"level", lv}});
}

void OnBuy_Provider(const std::string& spotServiceID, int64_t consume) {
  Track("buy_provider", {{"id", spotServiceID}, {"consume", consume}});
}

void OnRecruit_TourSingle(const RecruitResult& value) {
  Track("recruit_tour", {{"type", "单抽"}, {"result_list", value}});
}

void OnRecruit_TourMultiple(const RecruitResult& value) {
  // Shares its event name with the single draw; `type` tells the two apart.
  Track("recruit_tour", {{"type", "10连抽"}, {"result_list", value}});
}

void OnHelp_Receive(const std::string& dispatchMissionCfgId, const std::string& tgRarityID) {
  Track("help_receive", {{"id", dispatchMissionCfgId}, {"RarityID", tgRarityID}});
}

void OnScene_Explore(const std::string& taStoreID, const std::string& routeID, int64_t signSpotAndServiceCount,
                     int64_t tgScore, bool isFindFinal) {
  // The reported names are not the game's: taStoreID goes out as route_id and routeID as scene_id,
  // here and in OnScene_Bid.
  Track("scene_explore", {{"route_id", taStoreID},
                          {"scene_id", routeID},
                          {"factor", signSpotAndServiceCount},
                          {"tour_score", tgScore},
                          {"is_success", isFindFinal}});
}

void OnScene_Bid(const std::string& taStoreID, const std::string& routeID, bool isSucc) {
  Track("scene_bid", {{"route_id", taStoreID}, {"scene_id", routeID}, {"is_success", isSucc}});
}

void OnScene_Recommend(const std::string& recommCfgID, int result) {
  Track("scene_recommend", {{"scene_id", recommCfgID}, {"scene_result", result}});
}

void OnRoute_Build(const std::string& taStoreID) { Track("route_build", {{"route_id", taStoreID}}); }

void OnRoute_Travel(const std::string& taStoreID, int64_t tgScore, int64_t tourScore, int64_t debrisNum) {
  // tour_score carries tgScore, while tourScore goes under score. Swapping them would still
  // compile, since both are int64_t.
  Track("route_travel", {{"route_id", taStoreID}, {"tour_score", tgScore}, {"score", tourScore}, {"award", debrisNum}});
}

void OnRoute_Tourney(const std::string& taStoreID, const std::string& tourneyName, const std::string& tourneyRoundName,
                     int64_t tgScore, bool isSucc) {
  Track("route_tourney", {{"route_id", taStoreID},
                          {"tourney_name", tourneyName},
                          {"round_name", tourneyRoundName},
                          {"tour_score", tgScore},
                          {"is_success", isSucc}});
}

}  // namespace MStatistics
