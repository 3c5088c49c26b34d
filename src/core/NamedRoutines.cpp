/*
 * Remembers the names started here, so that Stop passes only those on to the host and a shared
 * prefix can end a whole group.
 */
#include "core/NamedRoutines.h"

void NamedRoutines::Start(const std::string& name, Routine routine) {
  m_Names.insert(name);
  m_Host.StartRoutine(name, std::move(routine));
}

void NamedRoutines::Stop(const std::string& name) {
  if (m_Names.erase(name) > 0) m_Host.StopRoutine(name);
}

void NamedRoutines::StopWithPrefix(const std::string& prefix) {
  // Walks a copy, because Stop erases from m_Names and would invalidate the iterator in use.
  for (const std::string& name : std::set(m_Names)) {
    if (name.starts_with(prefix)) Stop(name);
  }
}

Routine CallAfterSeconds(float seconds, Action<> action) {
  co_await WaitSeconds(seconds);
  action();
}

Routine CallNextFrame(Action<> action) {
  co_await NextFrame();
  action();
}
