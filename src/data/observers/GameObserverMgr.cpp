/*
 * Collects observer factories during static initialisation, then makes, starts and clears the
 * observers in the order of their places. Init must come before Start, which walks the list that
 * Init filled. Clear empties that list, but m_Made keeps the last observer of each type, so Find
 * still answers afterwards.
 */
#include "data/observers/GameObserverMgr.h"

#include <deque>

#include "data/PlacedRegistry.h"

namespace {

struct ObserverEntry {
  const char* name;
  std::type_index type;
  GameObserverMgr::Factory create;
};

// Built on first use, so a registration from another source file works whichever file is
// initialised first.
PlacedRegistry<ObserverEntry>& ObserverEntries() {
  static PlacedRegistry<ObserverEntry> entries;
  return entries;
}

// Holds the entries for the life of the process; a deque keeps them where the registry points.
std::deque<ObserverEntry>& ObserverStorage() {
  static std::deque<ObserverEntry> storage;
  return storage;
}

}  // namespace

bool GameObserverMgr::Register(const char* name, int place, std::type_index type, Factory create) {
  ObserverEntries().Add(name, place, &ObserverStorage().emplace_back(ObserverEntry{name, type, create}));
  return true;
}

std::vector<std::string> GameObserverMgr::Order() {
  std::vector<std::string> names;
  for (const ObserverEntry* entry : ObserverEntries().InOrder()) names.emplace_back(entry->name);
  return names;
}

void GameObserverMgr::Init() {
  // A registration problem surfaces here, before any observer is made.
  if (!ObserverEntries().Problem().empty()) throw std::logic_error(ObserverEntries().Problem());
  m_Running.clear();
  for (const ObserverEntry* entry : ObserverEntries().InOrder()) {
    m_Running.push_back(entry->create());
    // Entered one by one: a constructor that asks for an observer with a later place gets the last
    // run's, or none in the first run.
    m_Made[entry->type] = m_Running.back();
  }
}

void GameObserverMgr::Start() {
  for (const auto& observer : m_Running) observer->Start();
}

void GameObserverMgr::Clear() {
  // The member is emptied before the first Shutdown, so a repeated Clear finds nothing to do.
  for (const auto& observer : std::exchange(m_Running, {})) observer->Shutdown();
}

Shared<BaseObserver> GameObserverMgr::Find(std::type_index type) const {
  const auto found = m_Made.find(type);
  return found == m_Made.end() ? nullptr : found->second;
}
