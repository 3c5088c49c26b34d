/*
 * Builds repeating updates out of endless routines, which run under a name until they are stopped
 * or replaced.
 */
#include "core/CoroutineMgr.h"

#include "core/Log.h"

REGISTER(CoroutineMgr)

namespace {

Routine UpdateEvery(float realSeconds, Action<float> onUpdate) {
  while (true) {
    co_await WaitRealSeconds(realSeconds);
    // Passes the nominal interval, not the time that really went by.
    onUpdate(realSeconds);
  }
}

Routine UpdateEveryFixedStep(Action<float> onUpdate) {
  while (true) {
    co_await FixedStep();
    onUpdate(Time::kFixedDeltaTime);
  }
}

}  // namespace

void CoroutineMgr::AddUpdate(const std::string& key, Action<float> onUpdate, float hopeDeltaTime) {
  // The default of -1 passes both tests and takes the fixed step silently; a positive interval no
  // longer than that step gets there with a warning.
  if (hopeDeltaTime > Time::kFixedDeltaTime) return AddCoroutine(key, UpdateEvery(hopeDeltaTime, onUpdate));
  if (hopeDeltaTime > 0) {
    Log::w(MString::Format("协程Update 在更新间隔{0}时，设定的更新频率{1}不会生效，将使用默认更新频率",
                           Time::DeltaTime(), hopeDeltaTime));
  }
  AddCoroutine(key, UpdateEveryFixedStep(onUpdate));
}
