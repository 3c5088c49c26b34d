#pragma once

#include <vector>

#include "engine/base/Action.h"
#include "engine/base/Logging.h"

// A list of listeners. Those whose owner is destroyed drop out by themselves.
template <class... Args>
class Event {
 public:
  // Returns false, adding nothing, for an empty listener or one that is already there.
  bool Add(const Action<Args...>& listener) {
    std::erase_if(m_Listeners, [](const Action<Args...>& each) { return !each.IsAlive(); });
    if (!listener || Contains(listener)) return false;
    m_Listeners.push_back(listener);
    return true;
  }
  bool Remove(const Action<Args...>& listener) { return std::erase(m_Listeners, listener) > 0; }
  void RemoveOwnedBy(const Object* owner) {
    std::erase_if(m_Listeners, [owner](const Action<Args...>& each) { return each.IsOwnedBy(owner); });
  }
  void Clear() { m_Listeners.clear(); }

  bool Contains(const Action<Args...>& listener) const {
    for (const auto& each : m_Listeners) {
      if (each == listener) return true;
    }
    return false;
  }
  int Count() const {
    int count = 0;
    for (const auto& each : m_Listeners) count += each.IsAlive();
    return count;
  }

  // Calls those who listened when the call began, in order. One that throws is logged and the rest still run.
  void Invoke(Args... args) const {
    for (const auto& each : std::vector(m_Listeners)) Guarded("listener", [&] { each(args...); });
  }

 private:
  std::vector<Action<Args...>> m_Listeners;
};
