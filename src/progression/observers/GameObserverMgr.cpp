#include "progression/observers/GameObserverMgr.h"

#include "core/Collections.h"
#include "core/NotBuilt.h"

namespace {

#define OBSERVER_NAME(Class, Property) #Property,
constexpr const char* kObserverOrder[] = {GAME_OBSERVERS(OBSERVER_NAME)};
#undef OBSERVER_NAME

std::map<std::string, GameObserverMgr::Factory>& Factories() {
  static std::map<std::string, GameObserverMgr::Factory> factories;
  return factories;
}

}  // namespace

bool GameObserverMgr::Register(const std::string& property, Factory create) {
  return Factories().emplace(property, create).second;
}

void GameObserverMgr::Init() {
  m_Running.clear();
  for (const char* property : kObserverOrder) {
    if (const Factory create = _TryGetValueSafely(Factories(), property)) {
      m_Running.push_back(create(*this));
    } else {
      NotBuilt(property);
    }
  }
}

void GameObserverMgr::Start() {
  for (const auto& observer : m_Running) observer->Start();
}

void GameObserverMgr::Clear() {
  for (const auto& observer : std::exchange(m_Running, {})) observer->Shutdown();
}
