#pragma once

#include "core/MEventType.h"
#include "core/events/EventId.h"
#include "core/events/EventListener.h"

// The game's event bus, for the main thread.
//
//   MEventCentre::AddListener(MEventType::OnZeroTime, Bind(this, &Foo::Refresh));
//   MEventCentre::AddListener(MEventType::OnNewMailArgs, Bind(this, &Foo::OnMail));  // (const OnCommonStringArgs&)
//   MEventCentre::AddListener(MEventType::OnNewMailArgs, Bind(this, [this](const OnCommonStringArgs& args) {}));
//   MEventCentre::Broadcast(MEventType::OnNewMailArgs, OnCommonStringArgs{id});
//
// Each event is declared with the type it carries (see EventOf), and the compiler holds listeners and senders to it.
// A broadcast reaches the event's listeners as they stood when it began. An exception from a listener ends it and
// reaches the sender. A listener whose Bind owner is destroyed drops out.
class MEventCentre {
 public:
  // The listener's type follows the event's: an event that carries a payload takes only listeners of that payload,
  // one without takes only listeners without a parameter. Anything else does not compile. A listener that is already
  // there is refused with a warning.
  template <class T>
  static void AddListener(const EventOf<T>& id, const std::type_identity_t<ListenerOf<T>>& listener) {
    Add(id, EventListener(listener));
  }
  // Registered under an owner, for RemoveListener(owner). An owner has one listener per event at most.
  template <class T>
  static void AddListener(const Object* owner, const EventOf<T>& id,
                          const std::type_identity_t<ListenerOf<T>>& listener) {
    Add(owner, id, EventListener(listener));
  }
  template <class T>
  static void RemoveListener(const EventOf<T>& id, const std::type_identity_t<ListenerOf<T>>& listener) {
    Remove(id, EventListener(listener));
  }
  static void RemoveListener(const Object* owner);
  static void RemoveAll();

  static void Broadcast(const EventOf<>& id) { Deliver(id, typeid(void), nullptr); }
  template <class T>
    requires(!std::is_void_v<T>)
  static void Broadcast(const EventOf<T>& id, const std::type_identity_t<T>& payload) {
    Deliver(id, typeid(T), &payload);
  }

  // Listeners that would still be called.
  static int ListenerCount();
  static int ListenerCount(const EventId& id);

 private:
  static void Add(const EventId& id, const EventListener& listener);
  static void Add(const Object* owner, const EventId& id, const EventListener& listener);
  static void Remove(const EventId& id, const EventListener& listener);
  static void Deliver(const EventId& id, const std::type_info& payloadType, const void* payload);
};
