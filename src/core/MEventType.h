#pragma once

#include <any>

#include "core/EGameView.h"
#include "engine/Engine.h"

// The events of MEventCentre. A comment names the payload of those that carry one.
// clang-format off
ENUM(MEventType,
     OnDataVerifyFailedArgs = 1000,  // OnDataVerifyFailedArgs
     OnFocusViewArgs = 2000,  // OnFocusViewArgs
     OnLanguageChanged_NoArgs = 2010,
     OnGameAccelChanged_NoArgs = 2020,
     OnStartOpenUpGame_NoArgs = 3000,
     OnStartExploreGame_NoArgs = 4000,
     OnBagGoodsItemCountChangedArgs = 5000,  // OnBagGoodsItemCountChangedArgs
     OnHallSpeedPowerChange_NoArgs = 6000,
     OnViewEquipLvChangeArgs = 6010,  // OnEquipLvChangeArgs
     OnClaimOnlineOrderArgs = 6020,  // OnCommonStringArgs
     OnViewEquipDeliverStatusChangedArgs = 6030,  // OnCommonStringArgs
     OnCusHallConsumeEndArgs = 6040,  // OnCommonStringArgs
     OnTravelHallDoubleAd_NoArgs = 6050,
     OnNewExpatriates_NoArgs = 6060,
     OnExpatriatesStatusChangedArgs = 6070,  // OnExpatriatesStatusChanged_Args
     OnGarbageAddArgs = 6080,  // OnCommonStringArgs
     OnRecommendSpotArgs = 6090,  // OnCommonStringArgs
     OnCleanGarbage_NoArgs = 6100,
     OnHallDoubleTimeChanged_NoArgs = 6110,
     OnNewMailArgs = 7020,  // OnCommonStringArgs
     OnNewStoryArgs = 7030,  // OnCommonStringArgs
     OnStationLottery_NoArgs = 7040,
     OnRecoverFlyerLimitChanged_NoArgs = 7050,
     OnAssistantLvChangeArgs = 8000,  // OnCommonStringArgs
     OnAddAssMoveSpeedChanged_Args = 8010,  // OnCommonStringArgs
     OnSecurityGuardAtkChanged_NoArgs = 8020,
     OnTGRecruitArgs = 9000,  // OnCommonStringArgs
     OnTGLvChangeArgs = 9010,  // OnCommonStringArgs
     OnTravelLvChanged_NoAgrs = 10000,
     OnMainTAScoreChangedArgs = 10010,  // OnMainTAScoreChangedArgs
     OnTMUpdateROPArgs = 11000,  // OnTMUpdateROPArgs
     OnEntrustComplete_NoArgs = 12000,
     OnExpatriatesComplete_NoArgs = 13000,
     OnGetQTEMissionCount_NoArgs = 14000,
     OnGameInited_NoArgs = 15000,
     OnComeBackInGame_NoArgs = 15010,
     OnLeaveGame_NoArgs = 15020,
     OnTGroupStatusChanged_Args = 16000,  // OnGeneralArgs
     OnTGroupMissionCountChanged_NoArgs = 16010,
     OnTGroupDispatch = 16020,  // OnGeneralArgs
     OnMissionClaimAwardArgs = 17000,  // OnCommonStringArgs
     OnDMUpdateROPArgs = 17010,  // OnDMUpdateROPArgs
     OnDailyMissionResetArgs = 17020,  // OnDailyMissionResetArgs
     OnCompleteAllDailyMission_NoArgs = 17030,
     OnAchievementProgressUpdateArgs = 18000,  // OnAchievementProgressUpdateArgs
     OnAchievementClaimAwardArgs = 18010,  // OnCommonStringArgs
     OnSpecialMissionClaimAwardArgs = 18501,  // OnCommonStringArgs
     OnSpecialMissionCompleteArgs = 18502,  // OnCommonStringArgs
     OnRouteStatusChangedArgs = 19000,  // OnRouteStatusChangedArgs
     OnSpotServiceLvChangedArgs = 19010,  // OnCommonStringArgs
     OnTAStoreStatusChanged_Args = 19020,  // OnCommonStringArgs
     OnRouteLvChangedArgs = 19030,  // OnCommonStringArgs
     OnCusLikabilityChangedArgs = 20000,  // OnCommonStringArgs
     OnCusUnlock_NoArgs = 20010,
     OnNewSpecCusArgs = 20020,  // OnCommonStringArgs
     OnSpecCusUnlock_NoArgs = 20030,
     OnBeingHitPoolChangeArgs = 20040,  // OnBeingHitPoolChangeArgs
     OnNewNormalCusArgs = 20050,  // OnCommonStringArgs
     OnSpcuCusInSceneArgs = 20060,  // OnGeneralArgs
     OnExpelDebuffSpcuCountChanged_NoArgs = 20070,
     OnAgreeBuffSpcuCountChanged_NoArgs = 20080,
     OnAddNormalCusTAHallMoveSpeed_NoArgs = 20090,
     OnBehav6Exclusion_NoArgs = 20100,
     OnBehav7Exclusion_NoArgs = 20110,
     OnCusRelationLvChangedArgs = 20120,  // OnCommonStringArgs
     OnReceptionACusArgs = 20130,  // OnCommonStringArgs
     OnCowRecruitCustomer = 20140,
     OnBehav6RecruitCustomer = 20150,  // OnGeneralArgs
     OnUIChangedArgs = 21000,  // OnUIChangedArgs
     OnSystemUnlockArgs = 22000,  // OnCommonStringArgs
     OnBusCusChangedArgs = 23000,  // OnPreAndLastChangedArgs
     OnBusCusLimitChangedArgs = 23010,  // OnPreAndLastChangedArgs
     OnTourneyInRaceStatusChangedArgs = 24000,  // OnTourneyInRaceStatusChangedArgs
     OnStoreExcArgs = 30000,  // OnCommonStringArgs
     OnUseGoodStoreExc_NoArgs = 30010,
     OnStoreReSetExcNoArgs = 31000,
     OnLookAdNoArgs = 32000,
     OnADComplete_Args = 32010,  // OnCommonStringArgs
     OnStoreGetAdAwardArgs = 33000,  // OnCommonStringArgs
     OnPopAssClose = 400000,
     OnGetService = 500000,
     OnStationGroupStart = 600000,
     OnZeroTime = 9999997,
     OnUserDataSignError = 9999999)
// clang-format on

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
