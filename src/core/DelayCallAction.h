#pragma once

#include "core/NamedRoutines.h"
#include "core/Singleton.h"

// Calls actions after a delay in scaled game time, and runs named routines. A restart stops only the named ones.
class DelayCallAction : public MonoSingleton<DelayCallAction> {
  COMPONENT(DelayCallAction, MonoSingleton<DelayCallAction>)

 public:
  static constexpr MonoSingletonAttribute kPlacement{"[DelayCallAction]"};

  static void Create() { Instance(); }

  void DelayAction(float seconds, Action<> action) { StartRoutine(CallAfterSeconds(seconds, std::move(action))); }
  void DelayStart(float seconds, Action<> action) { DelayAction(seconds, std::move(action)); }
  void NextFrame(Action<> action) { StartRoutine(CallNextFrame(std::move(action))); }

  // Replaces a running routine of that name.
  void AddCoroutine(const std::string& name, Routine routine) { m_Coroutines.Start(name, std::move(routine)); }
  void RemoveCoroutine(const std::string& name) { m_Coroutines.Stop(name); }
  void RemoveAllCoroutine() { m_Coroutines.StopWithPrefix(""); }

 private:
  NamedRoutines m_Coroutines{*this};
};
