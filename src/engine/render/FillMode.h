#pragma once

#include "engine/reflection/Enum.h"

// How a sprite is cut when only a share of it shows: from the left, from the bottom, or clockwise from the top.
ENUM(FillMode, None, Horizontal, Vertical, Radial)
