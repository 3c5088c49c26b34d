#pragma once

#include "core/Singleton.h"
#include "core/events/EventId.h"
#include "core/events/EventListener.h"

// The listener table behind MEventCentre: each event's listeners in the order they were added.
class GameEventCentre : public Singleton<GameEventCentre> {
 public:
  void AddListener(const EventId& id, const EventListener& listener);
  void RemoveListener(const EventId& id, const EventListener& listener);
  void RemoveAllListeners(const EventId& id) { _EventsDic.erase(id); }
  void RemoveAll() { _EventsDic.clear(); }
  void Broadcast(const EventId& id, const std::type_info& payloadType, const void* payload);

  // The event's listeners, less those whose owner has gone.
  std::vector<EventListener>& ListenersOf(const EventId& id);
  // Every event that has had a listener, by number.
  std::vector<EventId> Events() const;

 private:
  std::map<EventId, std::vector<EventListener>> _EventsDic;
};
