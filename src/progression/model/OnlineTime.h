#pragma once

#include "core/TimeHelper.h"

// What the other features ask of the observer that notes when the game runs, without seeing it. The observer fills
// this in when the program loads.
struct OnlineTime {
  static inline int64_t (*lastOfflineTime)() = nullptr;

  // The last time noted while the game ran before this start, in Unix seconds; the present until the observer runs.
  static int64_t LastOfflineTime() { return lastOfflineTime ? lastOfflineTime() : TimeHelper::GetServerTime(); }
};
