#pragma once

// The tour guides' lockable features: ids of SystemUnlockCfgs.
namespace SysID {
inline constexpr char TGroupFunc[] = "TGroupFunc";
inline constexpr char FBtn_TGDispatch[] = "FBtn_TGDispatch";
}  // namespace SysID
