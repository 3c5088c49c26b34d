#pragma once

#include "core/MEventType.h"
#include "core/events/EventListener.h"

// The game's event bus, for the main thread.
//
//   MEventCentre::AddListener(MEventType::OnZeroTime, Bind(this, &Foo::Refresh));
//   MEventCentre::AddListener(MEventType::OnNewMailArgs, Bind(this, &Foo::OnMail));  // (const OnCommonStringArgs&)
//   MEventCentre::AddListener<OnCommonStringArgs>(MEventType::OnNewMailArgs, Bind(this, [this](auto& args) {}));
//   MEventCentre::Broadcast(MEventType::OnNewMailArgs, OnCommonStringArgs{id});
//
// A broadcast reaches only the listeners of exactly its payload type (or of none), as they stood when it began. An
// exception from a listener ends it and reaches the sender. A listener whose Bind owner is destroyed drops out.
class MEventCentre {
 public:
  // A listener that is already there is refused with a warning.
  static void AddListener(MEventType id, const EventListener& listener);
  // Registered under an owner, for RemoveListener(owner). An owner has one listener per event at most.
  static void AddListener(const Object* owner, MEventType id, const EventListener& listener);
  static void RemoveListener(MEventType id, const EventListener& listener);
  static void RemoveListener(const Object* owner);
  static void RemoveAll();

  template <class T>
  static void AddListener(MEventType id, const std::type_identity_t<CallBack<T>>& listener) {
    AddListener(id, EventListener(listener));
  }
  template <class T>
  static void AddListener(const Object* owner, MEventType id, const std::type_identity_t<CallBack<T>>& listener) {
    AddListener(owner, id, EventListener(listener));
  }
  template <class T>
  static void RemoveListener(MEventType id, const std::type_identity_t<CallBack<T>>& listener) {
    RemoveListener(id, EventListener(listener));
  }

  static void Broadcast(MEventType id) { Deliver(id, typeid(void), nullptr); }
  template <class T>
  static void Broadcast(MEventType id, const T& payload) {
    Deliver(id, typeid(T), &payload);
  }

  // Listeners that would still be called.
  static int ListenerCount();
  static int ListenerCount(MEventType id);

 private:
  static void Deliver(MEventType id, const std::type_info& payloadType, const void* payload);
};
