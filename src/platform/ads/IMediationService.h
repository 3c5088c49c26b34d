#pragma once

#include "engine/Engine.h"

// What the game needs of an ad mediation service. A placement is the id of one source of ads.
class IMediationService {
 public:
  // What becomes of a placement's ads, told on the main thread. An ad ends in `onClosed` or in `onFailed`.
  struct Listener {
    Action<> onLoaded, onClosed;
    Action<double> onRewarded;  // With what the ad paid.
    Action<std::string> onFailed;
  };

  virtual ~IMediationService() = default;
  virtual void Init(const std::string& appId, const std::string& appKey, const std::string& channel) = 0;
  // Keeps the placement filled from now on. A second call replaces the listener.
  virtual void AutoLoad(const std::string& placement, Listener listener) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement) = 0;
};
