#include "core/events/GameEventCentre.h"

#include "core/Log.h"
#include "core/MEventType.h"

std::vector<EventListener>& GameEventCentre::ListenersOf(MEventType id) {
  std::vector<EventListener>& listeners = _EventsDic[id];
  std::erase_if(listeners, [](const EventListener& listener) { return !listener.IsAlive(); });
  return listeners;
}

void GameEventCentre::AddListener(MEventType id, const EventListener& listener) {
  std::vector<EventListener>& listeners = ListenersOf(id);
  if (std::ranges::count(listeners, listener) > 0) {
    Log::w(MString::Format("Your try to add same delegate : type = {0} , callback = {1}", id, listener));
    return;
  }
  listeners.push_back(listener);
}

void GameEventCentre::RemoveListener(MEventType id, const EventListener& listener) {
  if (std::erase(_EventsDic[id], listener) == 0) {
    Log::i(MString::Format("Remove lsn fail ,type={0},args={1}", id, listener));
  }
}

void GameEventCentre::Broadcast(MEventType id, const std::type_info& payloadType, const void* payload) {
  const std::vector<EventListener> listeners = ListenersOf(id);  // A copy: listeners add and remove listeners.
  for (const EventListener& listener : listeners) listener.Hear(payloadType, payload);
}
