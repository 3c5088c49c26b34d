/*
 * Gives the feature ids as constants, so that a misspelt name fails to compile. Each text must
 * match a row's ID in SystemUnlockCfgs exactly: for an id without a row, SystemUnlockHelper logs a
 * warning and takes the feature as open.
 */
#pragma once

// The lockable features that the rules ask for by name; ids of SystemUnlockCfgs.
namespace SysID {
inline constexpr char RECOMMSpotFunc[] = "RECOMMSpotFunc";
inline constexpr char TGroupFunc[] = "TGroupFunc";
inline constexpr char DoubleFunc[] = "DoubleFunc";
inline constexpr char FBtn_Spot[] = "FBtn_Spot";
inline constexpr char FBtn_Ass[] = "FBtn_Ass";
inline constexpr char FBtn_Mission[] = "FBtn_Mission";
inline constexpr char FBtn_Shop[] = "FBtn_Shop";
inline constexpr char TourneyFunc[] = "TourneyFunc";
inline constexpr char SpawnGarbage[] = "SpawnGarbage";
inline constexpr char StationLottery[] = "StationLottery";
inline constexpr char Souvenir[] = "Souvenir";
inline constexpr char FBtn_SpotService[] = "FBtn_SpotService";
inline constexpr char FBtn_TGDispatch[] = "FBtn_TGDispatch";
inline constexpr char ReqNotSignSpot[] = "ReqNotSignSpot";
}  // namespace SysID
