#include "core/DelayCallAction.h"

REGISTER(DelayCallAction)

void DelayCallAction::StartOfTheRun(Routine routine) {
  // Those that have ended leave the list now and then, so that it holds at most about twice as many as are waiting.
  if (m_OfTheRun.size() >= m_TidyAt) {
    std::erase_if(m_OfTheRun, [](const RoutineHandle& each) { return !each.IsRunning(); });
    m_TidyAt = std::max<size_t>(kFirstTidy, 2 * m_OfTheRun.size());
  }
  m_OfTheRun.push_back(StartRoutine(std::move(routine)));
}

void DelayCallAction::StopTheRun() {
  RemoveAllCoroutine();
  for (const RoutineHandle& call : std::exchange(m_OfTheRun, {})) call.Stop();
}
