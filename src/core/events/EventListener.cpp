/*
 * Checks the payload's type before calling, since the stored call casts the bare pointer
 * unchecked; listeners without a payload are marked with void's type.
 */
#include "core/events/EventListener.h"

EventListener::EventListener(const Action<>& action)
    : ActionBase(action), m_PayloadType(&typeid(void)), m_Call([action](const void*) { action(); }) {}

void EventListener::Hear(const std::type_info& payloadType, const void* payload) const {
  if (payloadType == *m_PayloadType) m_Call(payload);
}

std::string EventListener::ToString() const {
  const Object* owner = Owner();
  return owner ? "a listener of " + ReadableTypeName(typeid(*owner)) : "a listener";
}
