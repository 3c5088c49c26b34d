/*
 * Ties the progression's event numbers and names to the arguments their listeners receive, so that
 * sender and listener agree on the type. Events declared as EventOf<> carry nothing.
 */
#pragma once

#include "core/MEventType.h"

// Declared only, since the arguments hold just a pointer or a Shared to these two; a listener that
// looks inside must include their own headers.
class BaseDailyUserDatas;
struct ExpatriatesUserInfo;

struct OnAchievementProgressUpdateArgs {
  std::string AchievementID;
  bool IsComplete = false;
};

struct OnDMUpdateROPArgs {
  std::string MissionID;
  bool IsComplete = false;
};

struct OnDailyMissionResetArgs {
  BaseDailyUserDatas* data = nullptr;  // Good for the length of the broadcast.
};

// Sent after the new status is stored, so m_Data already shows it. The Shared keeps a refused or
// completed job alive for listeners that hold on to it.
struct OnExpatriatesStatusChanged_Args {
  Shared<ExpatriatesUserInfo> m_Data;
};

struct OnTMUpdateROPArgs {
  std::string MissionID;
  int64_t Current = 0, Max = 0;
};

// The events of missions, achievements, mail and stories.
namespace MEventType {
inline constexpr EventOf<> OnNewExpatriates_NoArgs{6060, "OnNewExpatriates_NoArgs"};
inline constexpr EventOf<OnExpatriatesStatusChanged_Args> OnExpatriatesStatusChangedArgs{
    6070, "OnExpatriatesStatusChangedArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnNewMailArgs{7020, "OnNewMailArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnNewStoryArgs{7030, "OnNewStoryArgs"};
// The type in the brackets is looked up before the constant of the same name exists. From here on
// the bare name inside this namespace means the event, and ::OnTMUpdateROPArgs the struct.
inline constexpr EventOf<OnTMUpdateROPArgs> OnTMUpdateROPArgs{11000, "OnTMUpdateROPArgs"};
inline constexpr EventOf<> OnEntrustComplete_NoArgs{12000, "OnEntrustComplete_NoArgs"};
inline constexpr EventOf<> OnExpatriatesComplete_NoArgs{13000, "OnExpatriatesComplete_NoArgs"};
inline constexpr EventOf<> OnGetQTEMissionCount_NoArgs{14000, "OnGetQTEMissionCount_NoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnMissionClaimAwardArgs{17000, "OnMissionClaimAwardArgs"};
inline constexpr EventOf<OnDMUpdateROPArgs> OnDMUpdateROPArgs{17010, "OnDMUpdateROPArgs"};
inline constexpr EventOf<OnDailyMissionResetArgs> OnDailyMissionResetArgs{17020, "OnDailyMissionResetArgs"};
inline constexpr EventOf<> OnCompleteAllDailyMission_NoArgs{17030, "OnCompleteAllDailyMission_NoArgs"};
inline constexpr EventOf<OnAchievementProgressUpdateArgs> OnAchievementProgressUpdateArgs{
    18000, "OnAchievementProgressUpdateArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnAchievementClaimAwardArgs{18010, "OnAchievementClaimAwardArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnSpecialMissionClaimAwardArgs{18501, "OnSpecialMissionClaimAwardArgs"};
// Carries the mission's red-dot tag and follows the job's or entrust's own completion event.
inline constexpr EventOf<OnCommonStringArgs> OnSpecialMissionCompleteArgs{18502, "OnSpecialMissionCompleteArgs"};
}  // namespace MEventType
