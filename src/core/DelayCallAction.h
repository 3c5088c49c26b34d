#pragma once

#include "core/NamedRoutines.h"
#include "core/Singleton.h"

// Calls actions after a delay in scaled game time, and runs named routines. The game's delayed calls belong to its
// run: a restart stops them and the named routines (`StopTheRun`), so that nothing of the closed game calls back over
// the title. A service of the whole process, such as asking the time again, delays across restarts instead.
class DelayCallAction : public MonoSingleton<DelayCallAction> {
  COMPONENT(DelayCallAction, MonoSingleton<DelayCallAction>)

 public:
  static constexpr MonoSingletonAttribute kPlacement{"[DelayCallAction]"};

  static void Create() { Instance(); }

  void DelayAction(float seconds, Action<> action) { StartOfTheRun(CallAfterSeconds(seconds, std::move(action))); }
  void DelayStart(float seconds, Action<> action) { DelayAction(seconds, std::move(action)); }
  void NextFrame(Action<> action) { StartOfTheRun(CallNextFrame(std::move(action))); }
  // For the services that outlive the game's run; a restart leaves it be.
  void DelayAcrossRestarts(float seconds, Action<> action) {
    StartRoutine(CallAfterSeconds(seconds, std::move(action)));
  }

  // Replaces a running routine of that name.
  void AddCoroutine(const std::string& name, Routine routine) { m_Coroutines.Start(name, std::move(routine)); }
  void RemoveCoroutine(const std::string& name) { m_Coroutines.Stop(name); }
  void RemoveAllCoroutine() { m_Coroutines.StopWithPrefix(""); }
  // Stops the named routines and every delayed call of the game's run, the one that calls this among them (it runs
  // on to its end). What was delayed across restarts goes on.
  void StopTheRun();

 private:
  void StartOfTheRun(Routine routine);

  NamedRoutines m_Coroutines{*this};
  static constexpr size_t kFirstTidy = 64;
  std::vector<RoutineHandle> m_OfTheRun;
  size_t m_TidyAt = kFirstTidy;
};
