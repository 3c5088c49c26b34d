/*
 * Hands actions to the host's main thread or background workers, and counts the workers so that
 * RunAsync can hold its caller back.
 */
#include "core/MainThreadDispatcher.h"

#include <thread>

#include "core/DelayCallAction.h"

void MainThreadDispatcher::QueueOnMainThread(Action<> action, float seconds) {
  if (seconds == 0) return Host::RunOnMainThread(std::move(action));
  // The delay starts when the main thread runs this step, not when the caller queued it.
  Host::RunOnMainThread([action, seconds] { DelayCallAction::Instance()->DelayAcrossRestarts(seconds, action); });
}

void MainThreadDispatcher::RunAsync(std::function<void()> action) {
  constexpr std::chrono::milliseconds kRetryInterval(100);
  while (!Host::IsVirtual() && numThreads >= maxThreads) std::this_thread::sleep_for(kRetryInterval);
  ++numThreads;
  Host::RunInBackground([action = std::move(action)] {
    try {
      action();
    } catch (...) {
      // A worker reports its own failures, through its callback.
    }
    // Reached after a throw too, since everything is caught; otherwise the slot would stay taken.
    --numThreads;
  });
}
