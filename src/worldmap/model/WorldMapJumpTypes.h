#pragma once

#include "ui/jumps/EJumpType.h"

// The world map's places: explore, branches, spots and their services to jump to; their routines are in
// worldmap/jumps/.
namespace EJumpType {
JUMP_TYPE(JumpToExplore, 6);
JUMP_TYPE(JumpToBuildBranch, 13);
JUMP_TYPE(JumpToSignSpot, 17);
JUMP_TYPE(JumpToSpotService, 18);
JUMP_TYPE(JumpToSpotDetail, 20);
}  // namespace EJumpType
