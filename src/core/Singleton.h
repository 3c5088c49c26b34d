#pragma once

#include <atomic>
#include <mutex>

#include "engine/Engine.h"

// A manager that takes part in a run of the game: Init at its start, Clear at a restart.
class IMgr {
 public:
  virtual ~IMgr() = default;
  virtual void Init() = 0;
  virtual void Clear() = 0;
};

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  // Runs once, before Instance hands the object out, so it must not ask for its own Instance.
  virtual void OnSingletonInit() {}
};

// The one T of the process, made on first use from any thread and never freed. For a class that cannot derive from
// Singleton. A T with a private constructor befriends this class.
template <class T>
class SingletonProperty {
 public:
  static T* Instance() {
    if (T* instance = mInstance) return instance;
    const std::lock_guard guard(mLock);
    if (!mInstance) mInstance = CreateSingleton();
    return mInstance;
  }

  // The next Instance is a new object; the old one stays valid for whoever holds it.
  static void Dispose() { mInstance = nullptr; }

 private:
  static T* CreateSingleton() {
    static auto* everyInstance = new std::vector<std::shared_ptr<T>>;
    T* instance = everyInstance->emplace_back(new T()).get();
    instance->OnSingletonInit();
    return instance;
  }

  static inline std::atomic<T*> mInstance = nullptr;
  static inline std::recursive_mutex mLock;
};

// The base of plain managers: `class Foo : public Singleton<Foo>`, then `Foo::Instance()->`.
template <class T>
class Singleton : public Object, public ISingleton {
 public:
  static T* Instance() { return SingletonProperty<T>::Instance(); }
  virtual void Dispose() { SingletonProperty<T>::Dispose(); }
};

// A component singleton names its node with `static constexpr MonoSingletonAttribute kPlacement{"K_SDK/TimeMgr"};`.
struct MonoSingletonAttribute {
  std::string_view PathInHierarchy;
};

class MonoSingletonCreator {
 public:
  // Makes Dispose immediate, and take the node's ancestors with it.
  static inline bool IsUnitTestMode = false;

  // The active T of the scene, or else a new one.
  template <class T>
  static Ref<T> CreateMonoSingleton() {
    Ref<T> instance = Scene::FindComponent<T>();
    if (!instance) {
      std::optional<std::string_view> path;
      if constexpr (requires { T::kPlacement; }) path = T::kPlacement.PathInHierarchy;
      instance = FindOrBuildNode(path, T::StaticClass().name)->template AddComponent<T>();
    }
    instance->OnSingletonInit();
    return instance;
  }

  static void DestroyNodeOf(const Ref<Component>& component);

 private:
  static Ref<Node> FindOrBuildNode(std::optional<std::string_view> path, const std::string& className);
};

// The base of managers that are components: `COMPONENT(Foo, MonoSingleton<Foo>)`, then `Foo::Instance()->`.
template <class T>
class MonoSingleton : public Component, public ISingleton {
 public:
  // Once the component has been destroyed other than by Dispose, the result stays dead: nothing is made again.
  static Ref<T> Instance() {
    if (mInstance == Ref<T>()) mInstance = MonoSingletonCreator::CreateMonoSingleton<T>();
    return mInstance;
  }

  virtual void Dispose() { MonoSingletonCreator::DestroyNodeOf(std::exchange(mInstance, {})); }

 private:
  static inline Ref<T> mInstance;
};

// For a component that cannot derive from MonoSingleton. It is made again whenever it is gone.
template <class T>
class MonoSingletonProperty {
 public:
  static Ref<T> Instance() {
    if (!mInstance) mInstance = MonoSingletonCreator::CreateMonoSingleton<T>();
    return mInstance;
  }

  static void Dispose() { MonoSingletonCreator::DestroyNodeOf(std::exchange(mInstance, {})); }

 private:
  static inline Ref<T> mInstance;
};
