#pragma once

#include <vector>

#include "engine/render/raster/Compositor.h"

class Window;

// What the machine can do at the least for the work that a benchmark measures, timed in the same run, so that the
// ratio between the two means something on any machine.
namespace BareLoop {

struct Times {
  double mean = 0;
  double p99 = 0;
  double worst = 0;
  double processor = 0;  // The mean frame's processor time, where the times are the wall clock's.
};

// Agents that walk a grid from one random cell to the next: a path search for each new goal, a curve along the path,
// and a depth sort of all of them every frame.
Times Logic(int agents, int frames);

// The same blends as a frame of the game, each one a copy of a picture of exactly its size, onto a cleared target;
// presented too where there is a window. Timed by the wall clock.
Times Draw(const std::vector<Compositor::BlendCopy>& blends, Bitmap& target, Window* window, int frames);

// What a frame of the game drew again and then presented.
struct FrameAreas {
  std::vector<PixelRect> drawn, presented;
};
// The same blends again, only within what each frame of the game drew, cut into bands of 16 rows that are shared over
// as many threads as the game blends on; then what that frame presented, where there is a window. The frames are
// taken in turn, `frames` of them.
Times DrawAreas(const std::vector<Compositor::BlendCopy>& blends, Bitmap& target, Window* window,
                const std::vector<FrameAreas>& areas, int frames);

}  // namespace BareLoop
