#pragma once

#include "ui/jumps/EJumpType.h"

// The store's place to jump to; their routines are in store/jumps/.
namespace EJumpType {
JUMP_TYPE(JumpToStore, 9);
}  // namespace EJumpType
