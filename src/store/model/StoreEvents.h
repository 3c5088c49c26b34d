/*
 * Gives each event a fixed number and its own name as text; the type in the angle brackets is the
 * argument its listeners get, and empty brackets mean none.
 */
#pragma once

#include "core/MEventType.h"

// The events of the shop and the lottery.
namespace MEventType {
inline constexpr EventOf<> OnStationLottery_NoArgs{7040, "OnStationLottery_NoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnStoreExcArgs{30000, "OnStoreExcArgs"};
inline constexpr EventOf<> OnUseGoodStoreExc_NoArgs{30010, "OnUseGoodStoreExc_NoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnADComplete_Args{32010, "OnADComplete_Args"};
inline constexpr EventOf<OnCommonStringArgs> OnStoreGetAdAwardArgs{33000, "OnStoreGetAdAwardArgs"};
}  // namespace MEventType
