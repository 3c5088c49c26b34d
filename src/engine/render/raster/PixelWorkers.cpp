#include "engine/render/raster/PixelWorkers.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// Half the cores for work that waits on the calling thread as it goes, whose helpers are woken each time they may go
// on, and for rasterising, where each thread holds font faces of its own: past that a frame gains little.
constexpr int kMostThreads = 8;
// Blending alone, each part on its own, gains up to all cores but a few, which the main thread and the rest of the
// machine keep.
constexpr int kMostWideThreads = 12;
constexpr int kCoresLeft = 4;

int Cores() { return static_cast<int>(std::thread::hardware_concurrency()); }
int DefaultThreads() { return std::clamp(Cores() / 2, 1, kMostThreads); }
int DefaultWideThreads() { return std::clamp(Cores() - kCoresLeft, DefaultThreads(), kMostWideThreads); }

// The helpers wait here between pictures. Left alive to the end of the process, which ends them where they wait.
struct Crew {
  std::mutex lock;
  // Each helper waits on its own, so that a round wakes only the helpers it has parts for.
  std::deque<std::condition_variable> wakes;
  std::condition_variable finished;
  uint64_t round = 0;                              // Raised for each Share that hands out work.
  const std::function<void(int)>* work = nullptr;  // Of the round under way; none between rounds.
  int count = 0;
  std::atomic<int> next{0};
  int inRound = 0;  // Helpers taking parts of this round.
  int helpers = 0;
  int taking = 0;                          // Of the helpers, those that take parts in this round.
  std::deque<std::function<void()>> jobs;  // Started, and not taken yet.
  int takingJobs = 0;                      // Of the helpers, those that take jobs: they rasterise.
  pid_t owner = 0;                         // A forked child has none of its parent's threads.

  void TakeParts() {
    for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) (*work)(i);
  }

  // Made between rounds, having seen the last one. A round goes before started jobs; a helper that was busy with a
  // job for a whole round leaves that round out.
  void Help(int index, uint64_t seen, std::condition_variable& wake) {
    std::unique_lock guard(lock);
    while (true) {
      wake.wait(guard, [&] { return (work && round != seen) || (!jobs.empty() && index < takingJobs); });
      if (work && round != seen) {
        seen = round;
        if (index >= taking) continue;
        ++inRound;
        guard.unlock();
        TakeParts();
        guard.lock();
        if (--inRound == 0) finished.notify_one();
        continue;
      }
      const std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      guard.unlock();
      job();
      guard.lock();
    }
  }
};

int g_Threads = DefaultThreads(), g_WideThreads = DefaultWideThreads();
Crew* g_Crew = nullptr;

Crew& CrewOf(int helpers) {
  if (!g_Crew || g_Crew->owner != getpid()) g_Crew = new Crew{.owner = getpid()};
  while (g_Crew->helpers < helpers) {
    Crew* crew = g_Crew;
    std::condition_variable* wake = &crew->wakes.emplace_back();
    std::thread([crew, index = crew->helpers, seen = crew->round, wake] { crew->Help(index, seen, *wake); }).detach();
    ++g_Crew->helpers;
  }
  return *g_Crew;
}

// Over at most `threads` threads, the calling one included.
void ShareOver(int threads, int count, const std::function<void(int)>& work, const std::function<void()>& alongside,
               bool busyAlongside) {
  if (count == 0 || threads <= 1) {
    alongside();
    for (int i = 0; i < count; ++i) work(i);
    return;
  }
  Crew& crew = CrewOf(threads - 1);
  // The calling thread takes parts too, once done with its own work: a helper more than the parts left for them would
  // only wake to find none.
  const int taking = std::min(threads - 1, busyAlongside ? count : count - 1);
  {
    const std::lock_guard guard(crew.lock);
    crew.work = &work;
    crew.count = count;
    crew.next = 0;
    crew.taking = taking;
    ++crew.round;
  }
  for (int i = 0; i < taking; ++i) crew.wakes[i].notify_one();
  alongside();
  crew.TakeParts();
  // Every part has been taken once the calling thread finds none left; those that helpers took are done once no
  // helper is still in the round. A helper that comes to it later finds it over.
  std::unique_lock guard(crew.lock);
  crew.finished.wait(guard, [&] { return crew.inRound == 0; });
  crew.work = nullptr;
}

}  // namespace

void PixelWorkers::SetThreads(int threads) {
  g_Threads = std::clamp(threads, 1, kMostThreads);
  g_WideThreads = std::clamp(threads, 1, kMostWideThreads);
}

int PixelWorkers::Threads() { return g_Threads; }

int PixelWorkers::WideThreads() { return g_WideThreads; }

void PixelWorkers::Share(int count, const std::function<void(int)>& work) {
  if (count <= 1 || g_Threads <= 1) {
    for (int i = 0; i < count; ++i) work(i);
    return;
  }
  ShareOver(
      g_Threads, count, work, [] {}, false);
}

void PixelWorkers::Share(int count, const std::function<void(int)>& work, const std::function<void()>& alongside,
                         int mostThreads) {
  ShareOver(mostThreads > 0 ? std::min(g_Threads, mostThreads) : g_Threads, count, work, alongside, true);
}

void PixelWorkers::ShareWide(int count, const std::function<void(int)>& work) { ShareWide(count, work, g_WideThreads); }

void PixelWorkers::ShareWide(int count, const std::function<void(int)>& work, int mostThreads) {
  const int threads = std::min(g_WideThreads, mostThreads);
  if (count <= 1 || threads <= 1) {
    for (int i = 0; i < count; ++i) work(i);
    return;
  }
  ShareOver(
      threads, count, work, [] {}, false);
}

void PixelWorkers::Start(std::function<void()> job) {
  if (g_Threads <= 1) return job();
  Crew& crew = CrewOf(g_Threads - 1);
  {
    const std::lock_guard guard(crew.lock);
    crew.jobs.push_back(std::move(job));
    crew.takingJobs = g_Threads - 1;
  }
  // Only some of the helpers take jobs, and one woken alone might be busy.
  for (int i = 0; i < g_Threads - 1; ++i) crew.wakes[i].notify_one();
}
