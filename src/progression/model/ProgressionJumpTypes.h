#pragma once

#include "ui/jumps/EJumpType.h"

// The agency level's place to jump to; their routines are in progression/jumps/.
namespace EJumpType {
JUMP_TYPE(JumpToAgentLvL, 5);
}  // namespace EJumpType
