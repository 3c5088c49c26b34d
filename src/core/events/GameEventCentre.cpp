/*
 * Keeps a table of listeners for each event number and hands each broadcast to a snapshot of the
 * living ones. Within a table, slots hold the order of adding, and an index by owner leads to slot
 * positions. Removal only empties a slot, so the positions stay valid until Compact closes the
 * gaps and rebuilds the index. Listeners whose owner has gone are dropped when Living next runs.
 */
#include "core/events/GameEventCentre.h"

#include "core/Log.h"

std::vector<EventListener> GameEventCentre::Listeners::Living() {
  std::vector<EventListener> living;
  living.reserve(m_Count);
  for (size_t slot = 0; slot < m_Slots.size(); ++slot) {
    const std::optional<EventListener>& listener = m_Slots[slot].listener;
    if (!listener) continue;
    if (listener->IsAlive())
      living.push_back(*listener);
    else
      Empty(slot);
  }
  // Only after the loop, since compacting moves the slots it walks over.
  Compact();
  return living;
}

// Equal listeners have one owner, so the owner narrows the search; one whose owner has gone can only be looked for
// one by one.
size_t GameEventCentre::Listeners::Find(const EventListener& listener) const {
  const auto matches = [&](size_t slot) { return m_Slots[slot].listener && *m_Slots[slot].listener == listener; };
  if (!listener.IsAlive()) {
    for (size_t slot = 0; slot < m_Slots.size(); ++slot) {
      if (matches(slot)) return slot;
    }
    return kNowhere;
  }
  const auto [first, last] = m_ByOwner.equal_range(listener.Owner());
  for (auto entry = first; entry != last; ++entry) {
    if (matches(entry->second)) return entry->second;
  }
  return kNowhere;
}

void GameEventCentre::Listeners::Add(const EventListener& listener) {
  // The index takes the size before the push, which is the new slot's position.
  m_ByOwner.emplace(listener.Owner(), m_Slots.size());
  m_Slots.push_back({listener, listener.Owner()});
  ++m_Count;
}

bool GameEventCentre::Listeners::Remove(const EventListener& listener) {
  const size_t slot = Find(listener);
  if (slot == kNowhere) return false;
  Empty(slot);
  Compact();
  return true;
}

void GameEventCentre::Listeners::Empty(size_t slot) {
  // Looks up the owner saved in the slot, because a dead listener no longer gives the key it was
  // filed under.
  const auto [first, last] = m_ByOwner.equal_range(m_Slots[slot].owner);
  for (auto entry = first; entry != last; ++entry) {
    if (entry->second == slot) {
      m_ByOwner.erase(entry);
      break;
    }
  }
  m_Slots[slot].listener.reset();
  --m_Count;
}

void GameEventCentre::Listeners::Compact() {
  // Rebuilding waits until the holes outnumber the listeners by more than 8, which spreads its
  // cost over many removals. With 10 listeners, 28 slots are left alone and 29 are compacted.
  if (m_Slots.size() <= 2 * m_Count + 8) return;
  std::erase_if(m_Slots, [](const Slot& slot) { return !slot.listener; });
  m_ByOwner.clear();
  for (size_t slot = 0; slot < m_Slots.size(); ++slot) m_ByOwner.emplace(m_Slots[slot].owner, slot);
}

GameEventCentre::Listeners& GameEventCentre::TableOf(const EventId& id) {
  const auto [entry, added] = _EventsDic.try_emplace(id);
  // Two features that picked one number would share their listeners.
  if (!added && entry->first.Name() != id.Name()) {
    Log::e(MString::Format("Events {0} and {1} share the number {2}", entry->first, id, id.Number()));
  }
  return entry->second;
}

std::vector<EventListener> GameEventCentre::ListenersOf(const EventId& id) { return TableOf(id).Living(); }

void GameEventCentre::AddListener(const EventId& id, const EventListener& listener) {
  // Fetched before the check below, so a number clash is logged even when the listener is turned
  // away.
  Listeners& listeners = TableOf(id);
  // Nothing could ever hear one whose owner has gone.
  if (!listener.IsAlive()) return;
  if (listeners.Contains(listener)) {
    Log::w(MString::Format("Your try to add same delegate : type = {0} , callback = {1}", id, listener));
    return;
  }
  listeners.Add(listener);
}

void GameEventCentre::RemoveListener(const EventId& id, const EventListener& listener) {
  if (!_EventsDic[id].Remove(listener)) {
    Log::i(MString::Format("Remove lsn fail ,type={0},args={1}", id, listener));
  }
}

// A listener removed during the round is still handed this event, and one added during it waits
// for the next.
void GameEventCentre::Broadcast(const EventId& id, const std::type_info& payloadType, const void* payload) {
  // A copy: listeners add and remove listeners.
  for (const EventListener& listener : ListenersOf(id)) listener.Hear(payloadType, payload);
}

std::vector<EventId> GameEventCentre::Events() const {
  std::vector<EventId> events;
  for (const auto& entry : _EventsDic) events.push_back(entry.first);
  return events;
}
