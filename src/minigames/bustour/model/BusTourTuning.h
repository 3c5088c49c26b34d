/*
 * Holds the values that tune the bus tour: power, map changes, conversion rates, and the chances
 * and pools for chat. Numbers start at 0 and texts and lists empty until they are filled in.
 */
#pragma once

#include "data/GameSettings.h"

// The tuning of the bus tour: its keys of the GameSettings row.
// Forms and units as GameSettingsItem.h gives them; read as `Tuning<BusTourTuning>()->BusTGroupBasePower`.
struct BusTourTuning {
  int64_t BusTGroupBasePower = 0;
  int64_t BusTGroupMinPower = 0;
  int64_t BusTGroupOneLineFreeChangeMap = 0;
  int64_t BusTGroupOneLineChangeMapPrice = 0;
  int64_t BusTGroupADAddPower = 0;
  TextList BusTGroupStationDebris;
  std::string BusTGroupEliminateGoodRateRatio;
  std::string BusTGroupRemainPowerConvert;
  // A number kept as text. GetContractCount parses it and divides the trip's good rate by it; at 0
  // or less, no contracts are paid.
  std::string BusTGroupGoodRateConvertToContract;
  std::string BusTGroupCusChatBubbleDur;
  int64_t BusTGroupOutStationCusChatPCT = 0;
  int64_t BusTGroupOutStationTGChatPCT = 0;
  int64_t BusTGroupElimateCusChatPCT = 0;
  int64_t BusTGroupElimateTGChatPCT = 0;
  TextList BusTGroupElimateCusChatPools;
  TextList BusTGroupElimateTGChatPools;
  TextList BusTGroupInStationCusChatPools;
  TextList BusTGroupInStationTGChatPools;
  TextList BusTourGroupAnswerCfgPools;

  // Each member is listed here by name, so a new setting needs an entry here as well as its
  // declaration.
  FIELDS(BusTGroupBasePower, BusTGroupMinPower, BusTGroupOneLineFreeChangeMap, BusTGroupOneLineChangeMapPrice,
         BusTGroupADAddPower, BusTGroupStationDebris, BusTGroupEliminateGoodRateRatio, BusTGroupRemainPowerConvert,
         BusTGroupGoodRateConvertToContract, BusTGroupCusChatBubbleDur, BusTGroupOutStationCusChatPCT,
         BusTGroupOutStationTGChatPCT, BusTGroupElimateCusChatPCT, BusTGroupElimateTGChatPCT,
         BusTGroupElimateCusChatPools, BusTGroupElimateTGChatPools, BusTGroupInStationCusChatPools,
         BusTGroupInStationTGChatPools, BusTourGroupAnswerCfgPools)
};
