#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/raster/Bitmap.h"

class Node;

// Turns the scene, as the main camera sees it, into pixels. It needs no display, and costs nothing until it is called.
class Renderer {
 public:
  // A still may take its time to rasterise everything for its exact size; a frame of a moving picture may not.
  enum class Purpose { Still, Moving };

  // False when a moving picture would be the same as the one this target already holds, which is then left alone.
  // Of a moving picture, only what changed is drawn again; `changed`, when given, receives the areas that came out
  // otherwise than before, and `drawn` the larger ones that were blended again to find them.
  static bool Draw(Bitmap& target, Purpose purpose, std::vector<PixelRect>* changed = nullptr,
                   std::vector<PixelRect>* drawn = nullptr);

  // Starts rasterising, on the pixel workers, the art that the drawables below `root` would want in the next frame of
  // the moving picture last drawn, as they stand now: for what is known before a window that opens is done with the
  // rest of its work. Art that the frame does not draw after all is let go at its end.
  static void Foresee(const Node& root);

  // `scale` is pixels to a UI unit.
  static Bitmap Capture(float scale = 1);
  // Creates missing folders. False, with an error logged, when the PNG file cannot be written.
  static bool SaveScreenshot(const std::filesystem::path& file, float scale = 1);
};
