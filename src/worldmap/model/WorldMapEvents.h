/*
 * Ties each event's number and name to the argument type it carries: a route's id with its status,
 * a single string, or nothing.
 */
#pragma once

#include "core/MEventType.h"

// The fixed underlying type lets the struct below hold the status by value without seeing its
// enumerators.
enum class ERouteStatus : int;

struct OnRouteStatusChangedArgs {
  std::string m_RouteId;
  ERouteStatus m_Status{};
};

// The events of routes, spots and branch stores.
namespace MEventType {
inline constexpr EventOf<OnRouteStatusChangedArgs> OnRouteStatusChangedArgs{19000, "OnRouteStatusChangedArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnSpotServiceLvChangedArgs{19010, "OnSpotServiceLvChangedArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnTAStoreStatusChanged_Args{19020, "OnTAStoreStatusChanged_Args"};
inline constexpr EventOf<OnCommonStringArgs> OnRouteLvChangedArgs{19030, "OnRouteLvChangedArgs"};
inline constexpr EventOf<> OnGetService{500000, "OnGetService"};
}  // namespace MEventType
