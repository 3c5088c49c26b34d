#pragma once

#include "ui/jumps/EJumpType.h"

// The tourney's place to jump to; their routines are in tourney/jumps/.
namespace EJumpType {
JUMP_TYPE(JumpToTourney, 21);
}  // namespace EJumpType
