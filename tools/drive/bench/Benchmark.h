#pragma once

#include <functional>
#include <string_view>

#include "drive/Driver.h"
#include "drive/bench/BareLoop.h"

// The benchmarks of `sunny-drive bench`. Each has a process to itself, whose Host is started, and prints its figures.
// A quick one does the same for a moment only, to show that it still works.
namespace Benchmark {

void Logic100(Driver& driver, bool quick);
void Logic400(Driver& driver, bool quick);
void Logic1600(Driver& driver, bool quick);
// At 540 x 960, and at twice that as on a high-density screen; presented when there is a display.
void Draw(Driver& driver, bool quick);
void DrawHighDensity(Driver& driver, bool quick);
void Popups(Driver& driver, bool quick);
// The world map with every store, pin and walker; a tourney match; the bus ride.
void Map(Driver& driver, bool quick);
void Match(Driver& driver, bool quick);
void Ride(Driver& driver, bool quick);
// A hall frame with Hurry held, under the screen's effects and without them.
void Hurry(Driver& driver, bool quick);
// Leaves the save that Start loads: the agency at the end of the game, with a cup won, after playing it for
// `memoryHours` of game time (`--hours`).
inline double memoryHours = 1;
void Memory(Driver& driver, bool quick);
// The same hour for what it writes alone.
void Disk(Driver& driver, bool quick);
// From process start to the first drawn game frame on the save that `memory` left, or that LeaveAgency leaves when
// it runs alone.
void Start(Driver& driver, bool quick);
void LeaveAgency(Driver& driver);
// The same with every customer met already, so that no new face comes to be introduced.
void LeaveKnownAgency(Driver& driver);
// The real program in a window, left alone on the save that `memory` left.
void Idle(Driver& driver, bool quick);
// The game in a window of this process, on real time and the save that LeaveKnownAgency leaves: the title, the time
// from its tap to the street, and the street left alone. It starts the Host itself.
void Street(const DriveOptions& options, bool quick);

// The processor time of this process so far. Unlike the wall clock, it leaves out what else the machine is doing.
double CpuMilliseconds();
// The same of the calling thread alone.
double MainThreadCpuMilliseconds();
double MillisecondsOf(const std::function<void()>& work);
// Work that may use several threads: what it took by the wall clock, and the processor time of the whole process.
struct Spent {
  double wall = 0, processor = 0;
};
Spent SpentOn(const std::function<void()>& work);
void Report(std::string_view name, double value);
// With what the bare loop took for the same work, and the ratio.
void Report(std::string_view name, double value, double bare);

// A display of our own, as DISPLAY for this process and its children, so that presenting and a window left alone are
// measured the same way everywhere. Without Xvfb there is none, and the benchmarks say so.
class VirtualDisplay {
 public:
  // As Xvfb takes it: "1200x2000x24".
  explicit VirtualDisplay(const char* size);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  int m_Server = -1;
};

// Whether a window can be opened.
bool HasDisplay();

// One frame, as a window of 540 x 960 pixels would draw it.
void DrawFrame();

// Frames drawn at a size and presented in a window of it where there is a display, in milliseconds of the wall clock:
// the first ones, when nothing is rasterised yet, then the rest, drawn and presented, and the processor time of each
// of those; beside them the bare loop's copies of the same blends within the same areas on as many threads, and those
// of the whole picture on one thread. The update before each of those frames is timed too, in the processor time of
// the whole process and of the main thread alone.
struct DrawFigures {
  std::vector<double> first, whole, presented, processor, update, updateOnMain;
  BareLoop::Times bare, bareWhole;
  size_t blends = 0;
  double drawnShare = 0;  // Of the picture, drawn again in a frame on average.
};
// `run(frames, frame)` runs the frame that many times, with whatever the scene needs between.
using FrameRunner = std::function<void(int frames, const std::function<void()>& frame)>;
DrawFigures MeasureDrawing(Driver& driver, int width, int height, const FrameRunner& run, int firstFrames, int frames,
                           int bareFrames);

}  // namespace Benchmark
