#pragma once

// The progression's lockable features: ids of SystemUnlockCfgs.
namespace SysID {
inline constexpr char FBtn_Mission[] = "FBtn_Mission";
}  // namespace SysID
