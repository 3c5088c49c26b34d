#pragma once

#include "engine/render/FillMode.h"
#include "engine/render/raster/Bitmap.h"

// Clears all but the share `amount` of a bitmap, leaving a smooth edge.
void CutToFill(Bitmap& bitmap, FillMode mode, float amount, bool reverse);
