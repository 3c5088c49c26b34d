/*
 * Counts each held task down by the frame's time, calls it when nothing is left to wait, then
 * restarts or drops it.
 */
#include "core/time/TimeMgr.h"

REGISTER(TimeMgr)

void TimeMgr::AddTask(float timeDelay, bool repeat, Action<> timeTaskCallBack) {
  AddTask(MakeShared<TimeTask>(timeDelay, repeat, std::move(timeTaskCallBack)));
}

void TimeMgr::AddTask(const Shared<TimeTask>& task) {
  if (task && !Holds(task)) taskList.push_back(task);
}

bool TimeMgr::RemoveTask(const Action<>& callback) {
  const auto found =
      std::ranges::find_if(taskList, [&](const auto& task) { return task->timeTaskCallBack == callback; });
  if (!callback || found == taskList.end()) return false;
  taskList.erase(found);
  return true;
}

void TimeMgr::FrameTick() {
  // Walks a copy, as a callback may add or remove tasks; one removed meanwhile fails Holds, and
  // one added starts counting next frame.
  for (const Shared<TimeTask>& task : std::vector(taskList)) {
    if (!Holds(task)) continue;
    task->timeDelay -= Time::DeltaTime();
    if (task->timeDelay > 0) continue;
    Guarded("time task", task->timeTaskCallBack);
    if (task->repeat) {
      // Time past the deadline is not carried over: a delay of 1 with frames of 0.4 fires every
      // 1.2.
      task->timeDelay = task->timeDelayOnly;
    } else {
      std::erase(taskList, task);
    }
  }
}
