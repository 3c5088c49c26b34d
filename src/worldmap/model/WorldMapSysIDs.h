#pragma once

// The world map's lockable features: ids of SystemUnlockCfgs.
namespace SysID {
inline constexpr char FBtn_Spot[] = "FBtn_Spot";
inline constexpr char FBtn_SpotService[] = "FBtn_SpotService";
}  // namespace SysID
