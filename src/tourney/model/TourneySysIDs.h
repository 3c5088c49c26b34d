#pragma once

// The tourney's lockable features: ids of SystemUnlockCfgs.
namespace SysID {
inline constexpr char TourneyFunc[] = "TourneyFunc";
}  // namespace SysID
