#pragma once

#include <typeinfo>

#include "engine/Engine.h"

// A listener for events with the payload record T.
template <class T>
using CallBack = Action<const T&>;

// What listens to an event that carries T: a CallBack<T>, or an Action<> when it carries nothing.
template <class T>
struct ListenerFor {
  using type = CallBack<T>;
};
template <>
struct ListenerFor<void> {
  using type = Action<>;
};
template <class T>
using ListenerOf = typename ListenerFor<T>::type;

// A callback of any payload type, or of none, as the event bus keeps it. Callers go through MEventCentre, which
// holds them to the event's type.
class EventListener : public ActionBase {
 public:
  EventListener(const Action<>& action);

  template <class T>
  EventListener(const CallBack<T>& action)
      : ActionBase(action),
        m_PayloadType(&typeid(T)),
        m_Call([action](const void* payload) { action(*static_cast<const T*>(payload)); }) {}

  // Does nothing for a payload of another type, which only two events of one number could bring.
  void Hear(const std::type_info& payloadType, const void* payload) const;
  bool operator==(const EventListener& other) const { return Equals(other); }
  std::string ToString() const;

 private:
  const std::type_info* m_PayloadType;
  std::function<void(const void*)> m_Call;
};
