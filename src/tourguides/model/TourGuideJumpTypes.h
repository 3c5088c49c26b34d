#pragma once

#include "ui/jumps/EJumpType.h"

// The tour guides' places: recruiting, upgrading and the tour groups that wait for a guide to jump to; their routines
// are in tourguides/jumps/.
namespace EJumpType {
JUMP_TYPE(JumpToRecruitGuide, 4);
JUMP_TYPE(JumpToUpgradeGuide, 8);
JUMP_TYPE(JumpToTourGroup, 7);
}  // namespace EJumpType
