#pragma once

#include "core/Singleton.h"
#include "core/events/EventListener.h"

enum class MEventType : int;

// The listener table behind MEventCentre: each event's listeners in the order they were added.
class GameEventCentre : public Singleton<GameEventCentre> {
 public:
  void AddListener(MEventType id, const EventListener& listener);
  void RemoveListener(MEventType id, const EventListener& listener);
  void RemoveAllListeners(MEventType id) { _EventsDic.erase(id); }
  void RemoveAll() { _EventsDic.clear(); }
  void Broadcast(MEventType id, const std::type_info& payloadType, const void* payload);

  // The event's listeners, less those whose owner has gone.
  std::vector<EventListener>& ListenersOf(MEventType id);

 private:
  std::map<MEventType, std::vector<EventListener>> _EventsDic;
};
