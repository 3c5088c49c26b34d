/*
 * Collects observer factories as the program loads and runs the observers made from them in the
 * order of their places. Init makes them all before Start starts the first, and Clear shuts them
 * down; Find looks one up by its type.
 */
#include "progression/observers/GameObserverMgr.h"

#include <deque>

#include "data/PlacedRegistry.h"

namespace {

struct Entry {
  const char* name;
  std::type_index type;
  GameObserverMgr::Factory create;
};

// Built on first use, as registrations in other source files may run before this file's own
// statics exist.
PlacedRegistry<Entry>& Entries() {
  static PlacedRegistry<Entry> entries;
  return entries;
}

// Holds the entries for the life of the process; a deque keeps them where the registry points.
std::deque<Entry>& Storage() {
  static std::deque<Entry> storage;
  return storage;
}

}  // namespace

bool GameObserverMgr::Register(const char* name, int place, std::type_index type, Factory create) {
  Entries().Add(name, place, &Storage().emplace_back(Entry{name, type, create}));
  return true;
}

std::vector<std::string> GameObserverMgr::Order() {
  std::vector<std::string> names;
  for (const Entry* entry : Entries().InOrder()) names.emplace_back(entry->name);
  return names;
}

void GameObserverMgr::Init() {
  if (!Entries().Problem().empty()) throw std::logic_error(Entries().Problem());
  m_Running.clear();
  for (const Entry* entry : Entries().InOrder()) {
    m_Running.push_back(entry->create());
    // Stored only after create returns, so Find doesn't yet give the new observer while its
    // constructor runs.
    m_Made[entry->type] = m_Running.back();
  }
}

void GameObserverMgr::Start() {
  for (const auto& observer : m_Running) observer->Start();
}

void GameObserverMgr::Clear() {
  for (const auto& observer : std::exchange(m_Running, {})) observer->Shutdown();
}

Shared<BaseObserver> GameObserverMgr::Find(std::type_index type) const {
  const auto found = m_Made.find(type);
  return found == m_Made.end() ? nullptr : found->second;
}
