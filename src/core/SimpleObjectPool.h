#pragma once

#include "engine/Engine.h"

// Makes, ends, shows and hides the instances of a pool.
template <class T>
class IObjectPoolHelper {
 public:
  virtual ~IObjectPoolHelper() = default;
  virtual T getInstance(const std::string& key) = 0;
  virtual void destroy(const T& instance) = 0;
  virtual void resetBeforeSpawn(const T& instance) = 0;
  virtual void disableBeforeUnspawn(const T& instance) = 0;
};

// Reusable instances by key; T is a handle, such as a Ref. Main thread only.
template <class T>
class SimpleObjectPool {
 public:
  // Instances held from before are dropped without being destroyed.
  void Init(Shared<IObjectPoolHelper<T>> helper, int poolCapacity = 10) {
    _PoolHelper = std::move(helper);
    _PoolCapacity = poolCapacity;
    _ActiveObjectsDic.clear();
    _RecyclePoolDic.clear();
  }

  // The key's newest idle instance, or a new one.
  T Spawn(const std::string& key) {
    std::vector<RecycleObjectInfo>& idle = _RecyclePoolDic[key];
    const T instance = idle.empty() ? _PoolHelper->getInstance(key) : Pop(idle);
    _PoolHelper->resetBeforeSpawn(instance);
    _ActiveObjectsDic[key].push_back(instance);
    return instance;
  }

  // Beyond the key's capacity the instance is destroyed at once.
  void UnSpawn(const std::string& key, T instance) {
    std::vector<T>& active = _ActiveObjectsDic[key];
    if (const auto found = std::find(active.begin(), active.end(), instance); found != active.end())
      active.erase(found);
    if (std::ssize(_RecyclePoolDic[key]) >= _PoolCapacity) return _PoolHelper->destroy(instance);
    _PoolHelper->disableBeforeUnspawn(instance);
    _RecyclePoolDic[key].push_back({instance, Time::Now()});
  }

  // Call once a frame. A key's idle instances go together, once the newest has waited _WaitForDestroy.
  void Update() {
    std::erase_if(_ActiveObjectsDic, [](const auto& entry) { return entry.second.empty(); });
    if (_WaitForDestroy <= 0) return;
    for (auto& [key, idle] : _RecyclePoolDic) {
      while (!idle.empty() && Time::Now() - idle.back().firstSpawnTime >= _WaitForDestroy) {
        _PoolHelper->destroy(Pop(idle));
      }
    }
    std::erase_if(_RecyclePoolDic, [](const auto& entry) { return entry.second.empty(); });
  }

  // Destroys every instance, those handed out too. The pool can be used again.
  void Dispose() {
    for (const auto& [key, active] : std::exchange(_ActiveObjectsDic, {})) {
      for (const T& instance : active) _PoolHelper->destroy(instance);
    }
    for (auto& [key, idle] : std::exchange(_RecyclePoolDic, {})) {
      while (!idle.empty()) _PoolHelper->destroy(Pop(idle));
    }
  }

  int _PoolCapacity = 10;     // Idle instances per key.
  float _WaitForDestroy = 5;  // Scaled seconds; 0 keeps idle instances for good.

 private:
  struct RecycleObjectInfo {
    T _Instance;
    double firstSpawnTime;
  };

  static T Pop(std::vector<RecycleObjectInfo>& idle) {
    T instance = std::move(idle.back()._Instance);
    idle.pop_back();
    return instance;
  }

  Shared<IObjectPoolHelper<T>> _PoolHelper;
  std::map<std::string, std::vector<T>> _ActiveObjectsDic;
  std::map<std::string, std::vector<RecycleObjectInfo>> _RecyclePoolDic;
};

// Pools nodes built from the templates of the resources bundle; the key is the template's name.
class NodePoolHelper : public IObjectPoolHelper<Ref<Node>> {
 public:
  Ref<Node> getInstance(const std::string& name) override {
    return Content::LoadResource<Template>(name).Instantiate();
  }
  void destroy(const Ref<Node>& node) override { Destroy(node); }
  void resetBeforeSpawn(const Ref<Node>& node) override { node->SetActive(true); }
  void disableBeforeUnspawn(const Ref<Node>& node) override { node->SetActive(false); }
};
