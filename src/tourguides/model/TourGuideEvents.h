/*
 * Ties a number and a name to the argument type of an event about recruiting, guide levels or tour
 * groups; the ones declared with an empty EventOf<> tell that something happened without carrying
 * data.
 */
#pragma once

#include "core/MEventType.h"

// The events of tour guides and tour groups.
namespace MEventType {
inline constexpr EventOf<OnCommonStringArgs> OnTGRecruitArgs{9000, "OnTGRecruitArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnTGLvChangeArgs{9010, "OnTGLvChangeArgs"};
inline constexpr EventOf<OnGeneralArgs> OnTGroupStatusChanged_Args{16000, "OnTGroupStatusChanged_Args"};
inline constexpr EventOf<> OnTGroupMissionCountChanged_NoArgs{16010, "OnTGroupMissionCountChanged_NoArgs"};
inline constexpr EventOf<OnGeneralArgs> OnTGroupDispatch{16020, "OnTGroupDispatch"};
inline constexpr EventOf<> OnStationGroupStart{600000, "OnStationGroupStart"};
}  // namespace MEventType
