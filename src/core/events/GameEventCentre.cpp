#include "core/events/GameEventCentre.h"

#include "core/Log.h"

std::vector<EventListener>& GameEventCentre::ListenersOf(const EventId& id) {
  const auto [entry, added] = _EventsDic.try_emplace(id);
  // Two features that picked one number would share their listeners.
  if (!added && entry->first.Name() != id.Name()) {
    Log::e(MString::Format("Events {0} and {1} share the number {2}", entry->first, id, id.Number()));
  }
  std::vector<EventListener>& listeners = entry->second;
  std::erase_if(listeners, [](const EventListener& listener) { return !listener.IsAlive(); });
  return listeners;
}

void GameEventCentre::AddListener(const EventId& id, const EventListener& listener) {
  std::vector<EventListener>& listeners = ListenersOf(id);
  if (std::ranges::count(listeners, listener) > 0) {
    Log::w(MString::Format("Your try to add same delegate : type = {0} , callback = {1}", id, listener));
    return;
  }
  listeners.push_back(listener);
}

void GameEventCentre::RemoveListener(const EventId& id, const EventListener& listener) {
  if (std::erase(_EventsDic[id], listener) == 0) {
    Log::i(MString::Format("Remove lsn fail ,type={0},args={1}", id, listener));
  }
}

void GameEventCentre::Broadcast(const EventId& id, const std::type_info& payloadType, const void* payload) {
  const std::vector<EventListener> listeners = ListenersOf(id);  // A copy: listeners add and remove listeners.
  for (const EventListener& listener : listeners) listener.Hear(payloadType, payload);
}

std::vector<EventId> GameEventCentre::Events() const {
  std::vector<EventId> events;
  for (const auto& entry : _EventsDic) events.push_back(entry.first);
  return events;
}
