#pragma once

#include <filesystem>

#include "engine/render/raster/Bitmap.h"

// Turns the scene, as the main camera sees it, into pixels. It needs no display, and costs nothing until it is called.
class Renderer {
 public:
  // A still may take its time to rasterise everything for its exact size; a frame of a moving picture may not.
  enum class Purpose { Still, Moving };

  // False when a moving picture would be the same as the one this target already holds, which is then left alone.
  static bool Draw(Bitmap& target, Purpose purpose);

  // `scale` is pixels to a UI unit.
  static Bitmap Capture(float scale = 1);
  // Creates missing folders. False, with an error logged, when the PNG file cannot be written.
  static bool SaveScreenshot(const std::filesystem::path& file, float scale = 1);
};
