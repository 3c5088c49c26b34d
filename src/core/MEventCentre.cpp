/*
 * Passes listeners and broadcasts on to the GameEventCentre, and keeps a ledger of which owner
 * registered what, so that one call can remove all of an owner's listeners. An owned registration
 * is entered in the ledger first and then added like any other.
 */
#include "core/MEventCentre.h"

#include "core/Log.h"
#include "core/events/GameEventCentre.h"

namespace {

struct CallInfo {
  EventId type;
  EventListener callback;
};

struct OwnerCalls {
  // The Lifetime shows whether the owner is gone without touching the owner itself.
  std::shared_ptr<Lifetime> owner;
  std::vector<CallInfo> calls;
};

// By the owner's hash code. Never freed: an owner may let go of its listeners while the process ends.
std::map<int, OwnerCalls>& CallInfos() {
  static auto* m_CallInfosDic = new std::map<int, OwnerCalls>;
  return *m_CallInfosDic;
}

GameEventCentre* eventCentre() { return GameEventCentre::Instance(); }

// Runs before each owned registration, so a new owner that gets a dead one's hash code does not
// inherit its entries.
void ForgetDeadOwners() {
  std::erase_if(CallInfos(), [](const auto& entry) { return entry.second.owner->object == nullptr; });
}

}  // namespace

void MEventCentre::Add(const EventId& id, const EventListener& listener) { eventCentre()->AddListener(id, listener); }

void MEventCentre::Add(const Object* owner, const EventId& id, const EventListener& listener) {
  if (!owner) return;
  ForgetDeadOwners();
  OwnerCalls& registered = CallInfos()[owner->GetHashCode()];
  registered.owner = owner->GetLifetime();
  // Only the event id is compared, so a second listener for the same event is refused even when
  // its callback differs.
  if (std::ranges::count(registered.calls, id, &CallInfo::type) > 0) {
    Log::w(MString::Format("添加了重复监听{0} {1}", id, ReadableTypeName(typeid(*owner))));
    return;
  }
  registered.calls.push_back({id, listener});
  Add(id, listener);
}

void MEventCentre::Remove(const EventId& id, const EventListener& listener) {
  eventCentre()->RemoveListener(id, listener);
}

void MEventCentre::RemoveListener(const Object* owner) {
  if (!owner) return;
  // The entry leaves the ledger before its listeners are removed, so nothing that happens during
  // the removal can alter the list being walked.
  if (const auto registered = CallInfos().extract(owner->GetHashCode())) {
    for (const CallInfo& call : registered.mapped().calls) Remove(call.type, call.callback);
  }
}

void MEventCentre::RemoveAll() {
  CallInfos().clear();
  eventCentre()->RemoveAll();
}

void MEventCentre::Deliver(const EventId& id, const std::type_info& payloadType, const void* payload) {
  eventCentre()->Broadcast(id, payloadType, payload);
}

int MEventCentre::ListenerCount(const EventId& id) { return static_cast<int>(eventCentre()->ListenersOf(id).size()); }

int MEventCentre::ListenerCount() {
  int count = 0;
  for (const EventId& id : eventCentre()->Events()) count += ListenerCount(id);
  return count;
}
