#pragma once

#include <string>

#include "core/Tools.h"

// The keys of the ad counters in TempUserData.
namespace Constant {

inline constexpr const char* tempKey_AdsRewardRequestCount = "AdsRewardRequestCount";
inline constexpr const char* tempKey_AdsRewardCompleteCount = "AdsRewardCompleteCount";
inline constexpr const char* tempKey_AdsCountKey = "AdsCount";
inline std::string tempKey_AdsDailyCountKey() { return "AdsDailyCount" + std::to_string(Tools::GetTotalDay(true)); }

}  // namespace Constant
