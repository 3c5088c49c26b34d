#pragma once

#include <functional>

// A few threads that share out the parts of a picture being drawn; the calling thread takes parts too. Pixel work goes
// to them, texts and fonts included, and the summing up of a frame's drawables, which reads the scene and looks rasters
// up while neither changes: nothing that changes the scene or the raster cache, or writes to the log.
namespace PixelWorkers {

// Calls `work(i)` once for each i in [0, count), spread over the threads, and returns when every call has.
void Share(int count, const std::function<void(int)>& work);
// The same, but the calling thread first does `alongside`, work of its own, and only then takes parts; over at most
// `mostThreads`, the calling one included, where it is given.
void Share(int count, const std::function<void(int)>& work, const std::function<void()>& alongside,
           int mostThreads = 0);
// As Share, but over as many as WideThreads(): for parts that only blend pixels, each on its own, with neither fonts
// nor waiting on another thread.
void ShareWide(int count, const std::function<void(int)>& work);
// The same over at most `mostThreads` of them: waking a thread costs more than a little work that it would take.
void ShareWide(int count, const std::function<void(int)>& work, int mostThreads);
// Hands `job` to the first helper that is free, ahead of a frame that will want its result: it runs beside the main
// thread's work, and a helper busy with one joins a Share once it is done. Where there are no helpers, it runs now.
void Start(std::function<void()> job);
// How many threads Share uses at most, the calling one included, and ShareWide too: 1 keeps everything on it.
void SetThreads(int threads);
int Threads();
int WideThreads();

}  // namespace PixelWorkers
