#pragma once

#include "core/MEventType.h"

// The events of the explore and open-up games.
namespace MEventType {
inline constexpr EventOf<> OnStartOpenUpGame_NoArgs{3000, "OnStartOpenUpGame_NoArgs"};
inline constexpr EventOf<> OnStartExploreGame_NoArgs{4000, "OnStartExploreGame_NoArgs"};
}  // namespace MEventType
