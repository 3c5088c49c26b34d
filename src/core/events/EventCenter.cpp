/*
 * Keeps handlers by key text, each tied to a target object, and calls them in order of
 * registration. Sending also clears out the key's incomplete entries, while RemoveEvent searches
 * every key.
 */
#include "core/events/EventCenter.h"

namespace {

struct EventStruct {
  bool IsComplete() const { return regTaget && action; }

  Ref<Object> regTaget;
  EventCenter::Handler action;
};

std::map<std::string, std::vector<EventStruct>> notifyDic;

}  // namespace

void EventCenter::AddEvent(const Ref<Object>& target, const Key& key, Handler action) {
  notifyDic[key.text].push_back({target, std::move(action)});
}

void EventCenter::SetEvent(const Ref<Object>& target, const Key& key, Handler action) {
  notifyDic[key.text] = {{target, std::move(action)}};
}

void EventCenter::RemoveEvent(const Ref<Object>& target) {
  for (auto& [key, entries] : notifyDic) {
    std::erase_if(entries, [&](const EventStruct& entry) { return entry.regTaget == target; });
  }
}

void EventCenter::SendEvent(const Key& key, const std::any& argument) {
  std::vector<EventStruct>& entries = notifyDic[key.text];
  for (size_t i = 0; i < entries.size(); ++i) {
    // The entry is copied and the size read anew each round, because a handler may add entries and
    // so move the vector's storage.
    if (const EventStruct entry = entries[i]; entry.IsComplete()) entry.action(argument);
  }
  std::erase_if(entries, [](const EventStruct& entry) { return !entry.IsComplete(); });
}
