#pragma once

#include <functional>
#include <string_view>

#include "drive/Driver.h"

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
// Leaves the save that Start loads.
void Memory(Driver& driver, bool quick);
void Start(Driver& driver, bool quick);
// The real program in a window, left alone on the save that `memory` left.
void Idle(Driver& driver, bool quick);

// The processor time of this process so far. Unlike the wall clock, it leaves out what else the machine is doing.
double CpuMilliseconds();
double MillisecondsOf(const std::function<void()>& work);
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

}  // namespace Benchmark
