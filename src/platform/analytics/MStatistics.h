#pragma once

#include "platform/analytics/MStatisticsEnum.h"

// The game's analytics: one function for each thing that is reported. Before ThinkingAnalyticsBridge has started,
// reports are dropped.
namespace MStatistics {

using RecruitResult = OrderedMap<std::string, std::vector<std::string>>;

// At the start of every run.
void Init();
// The part of Init that keeps the user properties current, by a timer and by listening to the game.
void InitRepoartHook();
void UpdateDynamicSuperProperties();
// Also marks the key as reported, in both the preferences and the saves.
bool IsAreadyReport(const std::string& key);

void OnRegister();
void OnLogin();
void OnTutorial(const std::string& guideReportCfgID);
void OnUser_Level_Up(int64_t lv);
void OnApp_Raise(const std::string& result);

void OnCompleteTask_Guide(const std::string& missionID);
void OnCompleteTask_Daily(const std::string& missionType);
void OnCompleteTask_Achievement(const std::string& missionID);
void OnEntrust_Receive(const std::string& id, bool isAccept);
void OnEntrust_Complete(const std::string& id, int64_t completeElapsedTime);
void OnQte_Game(const std::string& type, bool isAccept);

void OnShow_Ad(const std::string& reason, EADType adType);
void OnShow_Ad_Notready(const std::string& reason, EADType adType);
void OnStore_Buy(const std::string& goodsName);
void OnStore_Gift(int giftId);

void OnBuy_Decoration(const std::string& viewEquipID, int64_t lv);
void OnBuy_Employee(const std::string& assID, int64_t lv);
void OnBuy_Guide(const std::string& tgID, int64_t lv);
void OnBuy_Provider(const std::string& spotServiceID, int64_t consume);
void OnRecruit_TourSingle(const RecruitResult& value);
void OnRecruit_TourMultiple(const RecruitResult& value);
void OnHelp_Receive(const std::string& dispatchMissionCfgId, const std::string& tgRarityID);

void OnScene_Explore(const std::string& taStoreID, const std::string& routeID, int64_t signSpotAndServiceCount,
                     int64_t tgScore, bool isFindFinal);
void OnScene_Bid(const std::string& taStoreID, const std::string& routeID, bool isSucc);
void OnScene_Recommend(const std::string& recommCfgID, int result);
void OnRoute_Build(const std::string& taStoreID);
void OnRoute_Travel(const std::string& taStoreID, int64_t tgScore, int64_t tourScore, int64_t debrisNum);
void OnRoute_Tourney(const std::string& taStoreID, const std::string& tourneyName, const std::string& tourneyRoundName,
                     int64_t tgScore, bool isSucc);

void UserSetOnceOnAppLaunch();
void UserSetOnAppLaunch();
void UserSetOnceOnRegister();
void UserSetOnceOnFirstCompleteAD();
// These do nothing until the saves are loaded.
void UserSetOnceOnCreateRole();
void UserSetOnCompleteAD();
void UserSetOnAppLoseFocus();
void UserSetOnPerSecAndAppLoseFocus();
void UserSetOnTAUpLv();
void UserSetOnBuildTAStore();
void UserSetOnGetNewTG();
void UserSetOnSignNewRoute();

}  // namespace MStatistics
