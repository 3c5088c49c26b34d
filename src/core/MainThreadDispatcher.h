#pragma once

#include <atomic>

#include "engine/Engine.h"

// Hands work to background threads and results back to the main thread. It needs no setting up, and always accepts.
class MainThreadDispatcher {
 public:
  static constexpr int maxThreads = 8;

  // From any thread. Runs at the end of a frame, after `seconds` of scaled game time.
  static void QueueOnMainThread(Action<> action, float seconds = 0);
  // Waits while `maxThreads` workers are busy. What the action throws is swallowed. A virtual host has no threads:
  // it runs the action at the end of the frame, so the action must come to an end.
  static void RunAsync(std::function<void()> action);
  static int BusyThreads() { return numThreads; }

 private:
  static inline std::atomic<int> numThreads = 0;
};
