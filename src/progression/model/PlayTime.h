#pragma once

#include <cstdint>

// The seconds the game has been played, in steps of five: the online observer adds them up in the temporary record.
namespace PlayTime {

inline constexpr const char* kTotalKey = "GameTotalTimeKey";

// 0, with an error in the log, before the player's records are loaded.
int64_t TotalSeconds();

}  // namespace PlayTime
