#pragma once

// The hall's lockable features: ids of SystemUnlockCfgs.
namespace SysID {
inline constexpr char RECOMMSpotFunc[] = "RECOMMSpotFunc";
inline constexpr char DoubleFunc[] = "DoubleFunc";
inline constexpr char FBtn_Ass[] = "FBtn_Ass";
inline constexpr char SpawnGarbage[] = "SpawnGarbage";
inline constexpr char Souvenir[] = "Souvenir";
inline constexpr char ReqNotSignSpot[] = "ReqNotSignSpot";
}  // namespace SysID
