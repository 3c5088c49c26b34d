#pragma once

#include "engine/render/FillMode.h"
#include "engine/render/raster/Bitmap.h"

// Clears all but the share `amount` of a bitmap, leaving a smooth edge.
void CutToFill(Bitmap& bitmap, FillMode mode, float amount, bool reverse);
// The same for the pixels from column `from` up to `to` of row `y` of a bitmap that size, each as CutToFill leaves it.
void CutRowToFill(Pixel* pixels, int y, int from, int to, int width, int height, FillMode mode, float amount,
                  bool reverse);

// Of a bitmap that size, the pixels that CutToFill may leave otherwise at the share `to` than at `from`: outside it,
// both leave every pixel the same, so a cut to `from` is made a cut to `to` by cutting these rows and columns again.
PixelRect CutChangesBetween(int width, int height, FillMode mode, float from, float to, bool reverse);

// A cut that a copy makes as it blends: see CutToFill.
struct FillCut {
  FillMode mode = FillMode::None;
  float amount = 1;
  bool reverse = false;
  bool IsNone() const { return mode == FillMode::None; }
};
