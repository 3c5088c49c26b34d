#pragma once

#include "ui/jumps/EJumpType.h"

// The tour guides' places: recruiting and upgrading to jump to; their routines are in tourguides/jumps/.
namespace EJumpType {
JUMP_TYPE(JumpToRecruitGuide, 4);
JUMP_TYPE(JumpToUpgradeGuide, 8);
}  // namespace EJumpType
