/*
 * Decides whether a stored callback may still run, and keeps it and its owner in memory during the
 * call.
 */
#include "engine/base/Action.h"

CallOwner::CallOwner(const Object& owner, bool keep)
    : lifetime(owner.GetLifetime()), kept(keep ? owner.Pin() : nullptr), outlivesOwner(kept != nullptr) {}

ActionBase::Callable::~Callable() = default;

ActionBase::CallScope::CallScope(const ActionBase& action) {
  if (!action.IsAlive()) return;
  // A shared hold, so the callback may clear or replace its own Action while it runs.
  callable = action.m_Callable;
  if (const Object* object = action.Owner()) owner = object->Pin();
}

ActionBase::CallScope::~CallScope() = default;

bool ActionBase::IsAlive() const {
  if (!m_Callable) return false;
  const CallOwner& owner = m_Callable->owner;
  // Without an owner it is always alive; with Keep, even after the owner is destroyed.
  return !owner.lifetime || owner.outlivesOwner || owner.lifetime->object;
}

bool ActionBase::IsOwnedBy(const Object* owner) const {
  return m_Callable && owner && m_Callable->owner.lifetime == owner->GetLifetime();
}

Object* ActionBase::Owner() const {
  return m_Callable && m_Callable->owner.lifetime ? m_Callable->owner.lifetime->object : nullptr;
}

void ActionBase::Adopt(Callable* callable, const CallOwner& owner) {
  m_Callable.reset(callable);
  callable->owner = owner;
}

bool ActionBase::Equals(const ActionBase& other) const {
  if (m_Callable == other.m_Callable) return true;
  if (!m_Callable || !other.m_Callable) return false;
  const CallOwner& a = m_Callable->owner;
  const CallOwner& b = other.m_Callable->owner;
  // Lambdas are never identified, so two of them are equal only as copies of one Action.
  return a.identified && b.identified && a.lifetime == b.lifetime && a.identity == b.identity;
}
