// The thread-caching allocator keeps what the program frees for the program to take again: in a cache of each
// thread's own, and as free spans of its page heap. The pixel workers and the rasterising threads each fill a cache,
// and rasters are large and come and go, so over an hour of views and popups what it kept free came to more than the
// program held, and went on growing. So each thread keeps less, and every second what lies free is handed back to
// the system: handed back every four seconds, what lay free in between made the resident memory swing by 6 MB from one
// moment to the next, and the peak with it. Without that allocator (the address sanitiser's build, the tests) this
// does nothing.

#include <cstddef>

#include "engine/base/Frame.h"

extern "C" {
int MallocExtension_SetNumericProperty(const char* property, size_t value) __attribute__((weak));
void MallocExtension_ReleaseFreeMemory() __attribute__((weak));
}

namespace {

// Of all threads together.
constexpr size_t kThreadCacheBytes = size_t{8} << 20;
constexpr int kFramesBetweenReleases = 60;

void HandBackFreedMemory() {
  static int frames = 0;
  if (!MallocExtension_ReleaseFreeMemory) return;
  if (frames == 0 && MallocExtension_SetNumericProperty) {
    MallocExtension_SetNumericProperty("tcmalloc.max_total_thread_cache_bytes", kThreadCacheBytes);
  }
  if (++frames % kFramesBetweenReleases == 0) MallocExtension_ReleaseFreeMemory();
}

const FrameStep kHandBack(FramePhase::Background, &HandBackFreedMemory);

}  // namespace
