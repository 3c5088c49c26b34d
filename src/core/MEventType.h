#pragma once

#include <any>

#include "core/EGameView.h"
#include "core/events/EventId.h"
#include "engine/Engine.h"

class BaseDailyUserDatas;
class ICanBeingHit;
class UIBase;
struct ExpatriatesUserInfo;
enum class ERouteStatus : int;

struct OnAchievementProgressUpdateArgs {
  std::string AchievementID;
  bool IsComplete = false;
};

struct OnBagGoodsItemCountChangedArgs {
  std::string id;
  int64_t pre = 0, now = 0;
};

struct OnBeingHitPoolChangeArgs {
  int m_CageType = 0;  // 1: the target joined the pool; -1: it left.
  Ref<ICanBeingHit> m_Target;
};

// As a rule the id of whatever changed.
struct OnCommonStringArgs {
  std::string msg;
};

struct OnDMUpdateROPArgs {
  std::string MissionID;
  bool IsComplete = false;
};

struct OnDailyMissionResetArgs {
  BaseDailyUserDatas* data = nullptr;  // Good for the length of the broadcast.
};

struct OnDataVerifyFailedArgs {};

struct OnEquipLvChangeArgs {
  std::string id;
  int64_t level = 0;
};

struct OnExpatriatesStatusChanged_Args {
  Shared<ExpatriatesUserInfo> m_Data;
};

struct OnFocusViewArgs {
  EGameView gameView{};
};

// A Shared record, a Ref to a component or a number.
struct OnGeneralArgs {
  std::any _obj;

  // Empty unless the sender gave exactly a T.
  template <class T>
  T As() const {
    const T* held = std::any_cast<T>(&_obj);
    return held ? *held : T();
  }
};

struct OnMainTAScoreChangedArgs {
  int64_t pre = 0, now = 0;
};

struct OnPreAndLastChangedArgs {
  OnPreAndLastChangedArgs(std::string pre, std::string last) : m_Pre(std::move(pre)), m_Last(std::move(last)) {}
  OnPreAndLastChangedArgs(int64_t pre, int64_t last) : m_Pre(std::to_string(pre)), m_Last(std::to_string(last)) {}

  std::string m_Pre, m_Last;
};

struct OnRouteStatusChangedArgs {
  std::string m_RouteId;
  ERouteStatus m_Status{};
};

struct OnTMUpdateROPArgs {
  std::string MissionID;
  int64_t Current = 0, Max = 0;
};

struct OnTourneyInRaceStatusChangedArgs {
  std::string m_RoundID;
  int m_Status = 0;
};

struct OnUIChangedArgs {
  Ref<UIBase> uiBase;
  int status = 0;  // 1: opened; 0: closed.
};

// The events of MEventCentre, each with the payload it carries.
namespace MEventType {
inline constexpr EventOf<OnDataVerifyFailedArgs> OnDataVerifyFailedArgs{1000, "OnDataVerifyFailedArgs"};
inline constexpr EventOf<OnFocusViewArgs> OnFocusViewArgs{2000, "OnFocusViewArgs"};
inline constexpr EventOf<> OnLanguageChanged_NoArgs{2010, "OnLanguageChanged_NoArgs"};
inline constexpr EventOf<> OnGameAccelChanged_NoArgs{2020, "OnGameAccelChanged_NoArgs"};
inline constexpr EventOf<> OnStartOpenUpGame_NoArgs{3000, "OnStartOpenUpGame_NoArgs"};
inline constexpr EventOf<> OnStartExploreGame_NoArgs{4000, "OnStartExploreGame_NoArgs"};
inline constexpr EventOf<OnBagGoodsItemCountChangedArgs> OnBagGoodsItemCountChangedArgs{
    5000, "OnBagGoodsItemCountChangedArgs"};
inline constexpr EventOf<> OnHallSpeedPowerChange_NoArgs{6000, "OnHallSpeedPowerChange_NoArgs"};
inline constexpr EventOf<OnEquipLvChangeArgs> OnViewEquipLvChangeArgs{6010, "OnViewEquipLvChangeArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnClaimOnlineOrderArgs{6020, "OnClaimOnlineOrderArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnViewEquipDeliverStatusChangedArgs{6030,
                                                                                 "OnViewEquipDeliverStatusChangedArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnCusHallConsumeEndArgs{6040, "OnCusHallConsumeEndArgs"};
inline constexpr EventOf<> OnTravelHallDoubleAd_NoArgs{6050, "OnTravelHallDoubleAd_NoArgs"};
inline constexpr EventOf<> OnNewExpatriates_NoArgs{6060, "OnNewExpatriates_NoArgs"};
inline constexpr EventOf<OnExpatriatesStatusChanged_Args> OnExpatriatesStatusChangedArgs{
    6070, "OnExpatriatesStatusChangedArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnGarbageAddArgs{6080, "OnGarbageAddArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnRecommendSpotArgs{6090, "OnRecommendSpotArgs"};
inline constexpr EventOf<> OnCleanGarbage_NoArgs{6100, "OnCleanGarbage_NoArgs"};
inline constexpr EventOf<> OnHallDoubleTimeChanged_NoArgs{6110, "OnHallDoubleTimeChanged_NoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnNewMailArgs{7020, "OnNewMailArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnNewStoryArgs{7030, "OnNewStoryArgs"};
inline constexpr EventOf<> OnStationLottery_NoArgs{7040, "OnStationLottery_NoArgs"};
inline constexpr EventOf<> OnRecoverFlyerLimitChanged_NoArgs{7050, "OnRecoverFlyerLimitChanged_NoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnAssistantLvChangeArgs{8000, "OnAssistantLvChangeArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnAddAssMoveSpeedChanged_Args{8010, "OnAddAssMoveSpeedChanged_Args"};
inline constexpr EventOf<> OnSecurityGuardAtkChanged_NoArgs{8020, "OnSecurityGuardAtkChanged_NoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnTGRecruitArgs{9000, "OnTGRecruitArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnTGLvChangeArgs{9010, "OnTGLvChangeArgs"};
inline constexpr EventOf<> OnTravelLvChanged_NoAgrs{10000, "OnTravelLvChanged_NoAgrs"};
inline constexpr EventOf<OnMainTAScoreChangedArgs> OnMainTAScoreChangedArgs{10010, "OnMainTAScoreChangedArgs"};
inline constexpr EventOf<OnTMUpdateROPArgs> OnTMUpdateROPArgs{11000, "OnTMUpdateROPArgs"};
inline constexpr EventOf<> OnEntrustComplete_NoArgs{12000, "OnEntrustComplete_NoArgs"};
inline constexpr EventOf<> OnExpatriatesComplete_NoArgs{13000, "OnExpatriatesComplete_NoArgs"};
inline constexpr EventOf<> OnGetQTEMissionCount_NoArgs{14000, "OnGetQTEMissionCount_NoArgs"};
inline constexpr EventOf<> OnGameInited_NoArgs{15000, "OnGameInited_NoArgs"};
inline constexpr EventOf<> OnComeBackInGame_NoArgs{15010, "OnComeBackInGame_NoArgs"};
inline constexpr EventOf<> OnLeaveGame_NoArgs{15020, "OnLeaveGame_NoArgs"};
inline constexpr EventOf<OnGeneralArgs> OnTGroupStatusChanged_Args{16000, "OnTGroupStatusChanged_Args"};
inline constexpr EventOf<> OnTGroupMissionCountChanged_NoArgs{16010, "OnTGroupMissionCountChanged_NoArgs"};
inline constexpr EventOf<OnGeneralArgs> OnTGroupDispatch{16020, "OnTGroupDispatch"};
inline constexpr EventOf<OnCommonStringArgs> OnMissionClaimAwardArgs{17000, "OnMissionClaimAwardArgs"};
inline constexpr EventOf<OnDMUpdateROPArgs> OnDMUpdateROPArgs{17010, "OnDMUpdateROPArgs"};
inline constexpr EventOf<OnDailyMissionResetArgs> OnDailyMissionResetArgs{17020, "OnDailyMissionResetArgs"};
inline constexpr EventOf<> OnCompleteAllDailyMission_NoArgs{17030, "OnCompleteAllDailyMission_NoArgs"};
inline constexpr EventOf<OnAchievementProgressUpdateArgs> OnAchievementProgressUpdateArgs{
    18000, "OnAchievementProgressUpdateArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnAchievementClaimAwardArgs{18010, "OnAchievementClaimAwardArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnSpecialMissionClaimAwardArgs{18501, "OnSpecialMissionClaimAwardArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnSpecialMissionCompleteArgs{18502, "OnSpecialMissionCompleteArgs"};
inline constexpr EventOf<OnRouteStatusChangedArgs> OnRouteStatusChangedArgs{19000, "OnRouteStatusChangedArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnSpotServiceLvChangedArgs{19010, "OnSpotServiceLvChangedArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnTAStoreStatusChanged_Args{19020, "OnTAStoreStatusChanged_Args"};
inline constexpr EventOf<OnCommonStringArgs> OnRouteLvChangedArgs{19030, "OnRouteLvChangedArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnCusLikabilityChangedArgs{20000, "OnCusLikabilityChangedArgs"};
inline constexpr EventOf<> OnCusUnlock_NoArgs{20010, "OnCusUnlock_NoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnNewSpecCusArgs{20020, "OnNewSpecCusArgs"};
inline constexpr EventOf<> OnSpecCusUnlock_NoArgs{20030, "OnSpecCusUnlock_NoArgs"};
inline constexpr EventOf<OnBeingHitPoolChangeArgs> OnBeingHitPoolChangeArgs{20040, "OnBeingHitPoolChangeArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnNewNormalCusArgs{20050, "OnNewNormalCusArgs"};
inline constexpr EventOf<OnGeneralArgs> OnSpcuCusInSceneArgs{20060, "OnSpcuCusInSceneArgs"};
inline constexpr EventOf<> OnExpelDebuffSpcuCountChanged_NoArgs{20070, "OnExpelDebuffSpcuCountChanged_NoArgs"};
inline constexpr EventOf<> OnAgreeBuffSpcuCountChanged_NoArgs{20080, "OnAgreeBuffSpcuCountChanged_NoArgs"};
inline constexpr EventOf<> OnAddNormalCusTAHallMoveSpeed_NoArgs{20090, "OnAddNormalCusTAHallMoveSpeed_NoArgs"};
inline constexpr EventOf<> OnBehav6Exclusion_NoArgs{20100, "OnBehav6Exclusion_NoArgs"};
inline constexpr EventOf<> OnBehav7Exclusion_NoArgs{20110, "OnBehav7Exclusion_NoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnCusRelationLvChangedArgs{20120, "OnCusRelationLvChangedArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnReceptionACusArgs{20130, "OnReceptionACusArgs"};
inline constexpr EventOf<> OnCowRecruitCustomer{20140, "OnCowRecruitCustomer"};
inline constexpr EventOf<OnGeneralArgs> OnBehav6RecruitCustomer{20150, "OnBehav6RecruitCustomer"};
inline constexpr EventOf<OnUIChangedArgs> OnUIChangedArgs{21000, "OnUIChangedArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnSystemUnlockArgs{22000, "OnSystemUnlockArgs"};
inline constexpr EventOf<OnPreAndLastChangedArgs> OnBusCusChangedArgs{23000, "OnBusCusChangedArgs"};
inline constexpr EventOf<OnPreAndLastChangedArgs> OnBusCusLimitChangedArgs{23010, "OnBusCusLimitChangedArgs"};
inline constexpr EventOf<OnTourneyInRaceStatusChangedArgs> OnTourneyInRaceStatusChangedArgs{
    24000, "OnTourneyInRaceStatusChangedArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnStoreExcArgs{30000, "OnStoreExcArgs"};
inline constexpr EventOf<> OnUseGoodStoreExc_NoArgs{30010, "OnUseGoodStoreExc_NoArgs"};
inline constexpr EventOf<> OnStoreReSetExcNoArgs{31000, "OnStoreReSetExcNoArgs"};
inline constexpr EventOf<> OnLookAdNoArgs{32000, "OnLookAdNoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnADComplete_Args{32010, "OnADComplete_Args"};
inline constexpr EventOf<OnCommonStringArgs> OnStoreGetAdAwardArgs{33000, "OnStoreGetAdAwardArgs"};
inline constexpr EventOf<> OnPopAssClose{400000, "OnPopAssClose"};
inline constexpr EventOf<> OnGetService{500000, "OnGetService"};
inline constexpr EventOf<> OnStationGroupStart{600000, "OnStationGroupStart"};
inline constexpr EventOf<> OnZeroTime{9999997, "OnZeroTime"};
inline constexpr EventOf<> OnUserDataSignError{9999999, "OnUserDataSignError"};
}  // namespace MEventType
