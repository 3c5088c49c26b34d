#pragma once

#include "core/NamedRoutines.h"
#include "core/Singleton.h"

// Runs the game's named background routines. A restart stops those that have a name.
class CoroutineMgr : public MonoSingleton<CoroutineMgr>, public IMgr {
  COMPONENT(CoroutineMgr, MonoSingleton<CoroutineMgr>)

 public:
  void Init() override {}
  void Clear() override { RemoveAll(); }

  // Replaces a running routine of that name.
  void AddCoroutine(const std::string& name, Routine routine) { m_Coroutines.Start(name, std::move(routine)); }
  void RemoveCoroutine(const std::string& name) { m_Coroutines.Stop(name); }
  void RemoveAllPrefixCoroutine(const std::string& prefix) { m_Coroutines.StopWithPrefix(prefix); }
  void RemoveAll() { m_Coroutines.StopWithPrefix(""); }

  // Calls `onUpdate` with the interval every `hopeDeltaTime` real seconds, or at every fixed step when that is longer.
  void AddUpdate(const std::string& key, Action<float> onUpdate, float hopeDeltaTime = -1);

  static Routine Delay(float seconds, Action<> action) { return CallAfterSeconds(seconds, std::move(action)); }
  // These two wait one frame, whatever the count.
  static Routine DelayFrame(int frames, Action<> action) { return CallNextFrame(std::move(action)); }
  void DelayStartFrame(int frames, Action<> action) { StartRoutine(DelayFrame(frames, std::move(action))); }
  void DelayStart(float seconds, Action<> action) { StartRoutine(Delay(seconds, std::move(action))); }
  void DelayStart(const std::string& key, float seconds, Action<> action) {
    AddCoroutine(key, Delay(seconds, std::move(action)));
  }

 private:
  NamedRoutines m_Coroutines{*this};
};
