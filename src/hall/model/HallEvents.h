/*
 * Defines the hall's messages, each a constant that binds a number and a printable name to the
 * type of data sent with it. Events declared as EventOf<> carry nothing, so a listener has to read
 * the new state from the records itself. Several others carry just a common string, whose meaning
 * depends on the event. The string in each constant repeats the constant's own name and has to be
 * kept in step by hand when one is renamed.
 */
#pragma once

#include "core/MEventType.h"

// Holds one level and not the one before it, so a listener cannot tell from this alone how far the
// facility moved.
struct OnEquipLvChangeArgs {
  std::string id;
  int64_t level = 0;
};

// Carries both scores so that a listener can work out the step: pre 100 and now 130 is a gain of
// 30.
struct OnMainTAScoreChangedArgs {
  int64_t pre = 0, now = 0;
};

// Money collected from a till, and where it lay. The HUD flies the coins when the hall is in sight.
struct OnTillMoneyCollectedArgs {
  int64_t amount = 0;
  Vector3 position;
};

// The events of the hall, its facilities, staff and customers.
namespace MEventType {
inline constexpr EventOf<> OnHallSpeedPowerChange_NoArgs{6000, "OnHallSpeedPowerChange_NoArgs"};
inline constexpr EventOf<OnEquipLvChangeArgs> OnViewEquipLvChangeArgs{6010, "OnViewEquipLvChangeArgs"};
// The goals on online orders read this text as an amount, so it has to be a number.
inline constexpr EventOf<OnCommonStringArgs> OnClaimOnlineOrderArgs{6020, "OnClaimOnlineOrderArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnViewEquipDeliverStatusChangedArgs{6030,
                                                                                 "OnViewEquipDeliverStatusChangedArgs"};
inline constexpr EventOf<> OnTravelHallDoubleAd_NoArgs{6050, "OnTravelHallDoubleAd_NoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnGarbageAddArgs{6080, "OnGarbageAddArgs"};
inline constexpr EventOf<> OnCleanGarbage_NoArgs{6100, "OnCleanGarbage_NoArgs"};
inline constexpr EventOf<> OnHallDoubleTimeChanged_NoArgs{6110, "OnHallDoubleTimeChanged_NoArgs"};
// The constant has the same name as its data type. Inside this namespace, after this line, the
// plain name means the event, and the struct has to be written ::OnTillMoneyCollectedArgs.
inline constexpr EventOf<OnTillMoneyCollectedArgs> OnTillMoneyCollectedArgs{6120, "OnTillMoneyCollectedArgs"};
inline constexpr EventOf<> OnRecoverFlyerLimitChanged_NoArgs{7050, "OnRecoverFlyerLimitChanged_NoArgs"};
// The text is the assistant's id; the level is not sent and is looked up by the listener.
inline constexpr EventOf<OnCommonStringArgs> OnAssistantLvChangeArgs{8000, "OnAssistantLvChangeArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnAddAssMoveSpeedChanged_Args{8010, "OnAddAssMoveSpeedChanged_Args"};
inline constexpr EventOf<> OnSecurityGuardAtkChanged_NoArgs{8020, "OnSecurityGuardAtkChanged_NoArgs"};
inline constexpr EventOf<> OnTravelLvChanged_NoAgrs{10000, "OnTravelLvChanged_NoAgrs"};
inline constexpr EventOf<OnMainTAScoreChangedArgs> OnMainTAScoreChangedArgs{10010, "OnMainTAScoreChangedArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnCusLikabilityChangedArgs{20000, "OnCusLikabilityChangedArgs"};
inline constexpr EventOf<> OnCusUnlock_NoArgs{20010, "OnCusUnlock_NoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnNewSpecCusArgs{20020, "OnNewSpecCusArgs"};
inline constexpr EventOf<> OnSpecCusUnlock_NoArgs{20030, "OnSpecCusUnlock_NoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnNewNormalCusArgs{20050, "OnNewNormalCusArgs"};
inline constexpr EventOf<> OnAddNormalCusTAHallMoveSpeed_NoArgs{20090, "OnAddNormalCusTAHallMoveSpeed_NoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnCusRelationLvChangedArgs{20120, "OnCusRelationLvChangedArgs"};
inline constexpr EventOf<OnPreAndLastChangedArgs> OnBusCusLimitChangedArgs{23010, "OnBusCusLimitChangedArgs"};
inline constexpr EventOf<> OnPopAssClose{400000, "OnPopAssClose"};
}  // namespace MEventType
