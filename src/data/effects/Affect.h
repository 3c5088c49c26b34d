#pragma once

#include "data/TextList.h"

ENUM(EAffectType, SubSignCusIntv, AddMainTAScore, AddPerMinOnlineOrder, AddOnlineOrderLimit, AddPerCusConsumDrink,
     AddPerCusConsumFood, AddPerCusConsumEquip, AddConsumDrinkDur, AddConsumFoodDur, AddConsumEquipDur,
     AddAssConsumSignDur, AddSecurityGuardAtk, SubCounterDealDur, SubConsumDrinkDurPCT, SubConsumFoodDurPCT,
     SubConsumEquipDurPCT, AddAssSignAwardPCT, AddTourGroupMissionCount, SubTourGroupDur, SubSGSleepPCT,
     AddAssMoveSpeed, AddNormalCusHallMoveSpeed, SubCleanerGarbageDur, SubPublicityIntv, SubSpawnWanderCusIntv,
     AddOutsideQueueLimit, AddLeafletLimit, AddTourGroupCanSelectMissionCount, AddExploreGameTGExpDoublePCT,
     AddHallDoubleDur, AddExploreGameAddActionPointPCT, AddOpenUpGameLoseToWinPCT, AddSponsorMoneyPCT,
     AddSpotRecommSuccMoneyPCT, AddVehicleCusNumLimit, AddBusTGroupSmallGameExtendPCT, AddBusTGroupPowerPCT,
     AddCusInBusPCT, AddSpawnBusTGroupSpcuElimateElePCT, AddDispatchTGExpExtraPCT, AddEntrustedGoodFeelingExtra,
     AddSubNatureConsumIntv, AddSignSucCusConsumePCT, AddSubPerExploreNeedPower, AddBusTGroupStartTGDebris)

// A permanent bonus that a level row brings.
struct Affect {
  const std::string& GetAffectType() const { return Type; }
  const std::string& GetMainAffectValue() const { return TextAt(Value, 0); }
  const TextList& GetAffectValues() const { return Value; }

  std::string FID;
  std::string Type;  // An EAffectType; empty, "null" or "nil" for no effect.
  TextList Value;    // The amount; for the three AddAss kinds an assistant's id and then the amount.
  FIELDS(FID, Type, Value)
};

// An effect built in code.
struct DefaultAffect : Affect {
  DefaultAffect(std::string type, TextList values) : Affect{"", std::move(type), std::move(values)} {}
};
