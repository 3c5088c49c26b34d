#pragma once

#include "engine/reflection/Enum.h"

// The shortcuts to the places where features are used. Table rows name them as text.
ENUM(EJumpType, JumpToHall, JumpToHallEquipDetail, JumpToOutsideEquipDetail, JumpToSendFlyer, JumpToRecruitGuide,
     JumpToAgentLvL, JumpToExplore, JumpToTourGroup, JumpToUpgradeGuide, JumpToStore, JumpToIncomeX2,
     JumpToRecruitEmployee, JumpToUpgradeEmployee, JumpToBuildBranch, JumpToHallEquipList, JumpToOutsideEquipList,
     JumpToOutsideLotteryMachine, JumpToSignSpot, JumpToSpotService, JumpToStation, JumpToSpotDetail, JumpToTourney)
