#pragma once

#include <optional>
#include <unordered_map>

#include "core/Singleton.h"
#include "core/events/EventId.h"
#include "core/events/EventListener.h"

// The listener table behind MEventCentre: each event's listeners in the order they were added. Adding and removing
// one costs the same however many listen, since a crowd's every member listens to the same few events.
class GameEventCentre : public Singleton<GameEventCentre> {
 public:
  void AddListener(const EventId& id, const EventListener& listener);
  void RemoveListener(const EventId& id, const EventListener& listener);
  void RemoveAllListeners(const EventId& id) { _EventsDic.erase(id); }
  void RemoveAll() { _EventsDic.clear(); }
  void Broadcast(const EventId& id, const std::type_info& payloadType, const void* payload);

  // The event's listeners, less those whose owner has gone.
  std::vector<EventListener> ListenersOf(const EventId& id);
  // Every event that has had a listener, by number.
  std::vector<EventId> Events() const;

 private:
  // One event's listeners. A removed one leaves a hole until the holes outnumber the listeners.
  class Listeners {
   public:
    // Drops those whose owner has gone, and gives the rest in order.
    std::vector<EventListener> Living();
    bool Contains(const EventListener& listener) const { return Find(listener) != kNowhere; }
    void Add(const EventListener& listener);
    bool Remove(const EventListener& listener);

   private:
    static constexpr size_t kNowhere = SIZE_MAX;
    struct Slot {
      std::optional<EventListener> listener;
      const Object* owner;  // As it was when added: the owner of a dead listener reads as none.
    };

    size_t Find(const EventListener& listener) const;
    void Empty(size_t slot);
    void Compact();

    std::vector<Slot> m_Slots;
    std::unordered_multimap<const Object*, size_t> m_ByOwner;
    size_t m_Count = 0;
  };

  Listeners& TableOf(const EventId& id);

  std::map<EventId, Listeners> _EventsDic;
};
