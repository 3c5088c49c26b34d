#pragma once

#include "core/Singleton.h"

struct TimeTask {
  TimeTask(float delay, bool repeats, Action<> callBack)
      : timeDelay(delay), timeDelayOnly(delay), repeat(repeats), timeTaskCallBack(std::move(callBack)) {}

  float timeDelay;      // Still to wait.
  float timeDelayOnly;  // The whole delay.
  bool repeat;
  Action<> timeTaskCallBack;
};

// The SDK's small ticker of delayed tasks, on scaled time. Unlike TimerMgr it needs no game manager to drive it.
class TimeMgr : public MonoSingleton<TimeMgr> {
  COMPONENT(TimeMgr, MonoSingleton<TimeMgr>)

 public:
  static constexpr MonoSingletonAttribute kPlacement{"K_SDK/TimeMgr"};

  void AddTask(float timeDelay, bool repeat, Action<> timeTaskCallBack);
  void AddTask(const Shared<TimeTask>& task);
  // Removes the first task with that callback. A callback may remove any task, its own included.
  bool RemoveTask(const Action<>& callback);
  void RemoveAll() { taskList.clear(); }

  void FrameTick() override;

 private:
  bool Holds(const Shared<TimeTask>& task) const { return std::ranges::count(taskList, task) > 0; }

  std::vector<Shared<TimeTask>> taskList;
};
