#pragma once

#include "core/assets/AssetConfig.h"
#include "engine/Engine.h"

// The load of one bundle, which the loader polls once a frame.
class AssetRequestBase : public Object {
 public:
  // A request of the kind that AssetConfig names.
  static Shared<AssetRequestBase> Create(const AssetConfig::ABConfig& config, bool isShowLoad);

  virtual void LoadAB() = 0;
  // These tell the loading indicator and then the callers, in the order they asked.
  void OnComplete() const { Report(onComplete); }
  void OnFiald() const { Report(onFiald); }

  AssetConfig::ABConfig config;
  bool isShowLoad = false;
  std::vector<Action<>> onComplete, onFiald;

  // An error: nothing could be started or fetched. Done: the load is over, with or without a bundle.
  bool isError = false, isDone = false;
  Shared<const Bundle> assetBundle;
  double useTime = 0;  // Milliseconds.

 protected:
  void Begin(const std::string& logLine);
  void Finish(Shared<const Bundle> bundle);

 private:
  void Report(const std::vector<Action<>>& callbacks) const;

  double startTime = 0;
};
