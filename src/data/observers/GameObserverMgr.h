#pragma once

#include <typeindex>

#include "core/Singleton.h"
#include "data/observers/BaseObserver.h"

// Owns one of each observer for a run of the game: `GameObserverMgr::Instance()->Get<MailObserver>()->...`.
// An observer's source file holds REGISTER_OBSERVER(Class, place); observers are made, started and cleared in the
// order of their places. Get gives an empty Shared before the first Init, and an observer only once its constructor
// has returned; a cleared observer stays until the next Init replaces it.
class GameObserverMgr : public Singleton<GameObserverMgr> {
 public:
  using Factory = Shared<BaseObserver> (*)();
  // A null factory stands for an observer that is not built yet.
  static bool Register(const char* name, int place, std::type_index type, Factory create);
  // The names, in order.
  static std::vector<std::string> Order();

  void Init();
  void Start();
  void Clear();

  template <class T>
  Shared<T> Get() const {
    return std::static_pointer_cast<T>(Find(typeid(T)));
  }

 private:
  Shared<BaseObserver> Find(std::type_index type) const;

  std::vector<Shared<BaseObserver>> m_Running;
  std::map<std::type_index, Shared<BaseObserver>> m_Made;
};

#define REGISTER_OBSERVER(Class, Place)                                \
  static const bool g_##Class##Registered = GameObserverMgr::Register( \
      #Class, Place, typeid(Class), []() -> Shared<BaseObserver> { return MakeShared<::Class>(); });
