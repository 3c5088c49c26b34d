#pragma once

// The store's lockable features: ids of SystemUnlockCfgs.
namespace SysID {
inline constexpr char FBtn_Shop[] = "FBtn_Shop";
inline constexpr char StationLottery[] = "StationLottery";
}  // namespace SysID
