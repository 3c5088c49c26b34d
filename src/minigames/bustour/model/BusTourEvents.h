#pragma once

#include "core/MEventType.h"

// The events of the bus tour.
namespace MEventType {
inline constexpr EventOf<OnPreAndLastChangedArgs> OnBusCusChangedArgs{23000, "OnBusCusChangedArgs"};
}  // namespace MEventType
