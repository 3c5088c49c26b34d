#pragma once

#include "ui/jumps/EJumpType.h"

// The hall's, the street's and their HUD buttons' places to jump to; their routines are in hall/jumps/.
namespace EJumpType {
JUMP_TYPE(JumpToHall, 0);
JUMP_TYPE(JumpToHallEquipDetail, 1);
JUMP_TYPE(JumpToOutsideEquipDetail, 2);
JUMP_TYPE(JumpToSendFlyer, 3);
JUMP_TYPE(JumpToIncomeX2, 10);
JUMP_TYPE(JumpToRecruitEmployee, 11);
JUMP_TYPE(JumpToUpgradeEmployee, 12);
JUMP_TYPE(JumpToHallEquipList, 14);
JUMP_TYPE(JumpToOutsideEquipList, 15);
JUMP_TYPE(JumpToOutsideLotteryMachine, 16);
JUMP_TYPE(JumpToStation, 19);
}  // namespace EJumpType
