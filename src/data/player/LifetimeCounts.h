#pragma once

#include "data/player/ActionCounter.h"

// The lifetime counts that the records of this layer keep up themselves; the goals read them beside their own.
namespace LifetimeCounts {
inline constexpr ActionCounter<int64_t> totalEarnMoney{"TotalEarnMoney"};
}  // namespace LifetimeCounts
