#pragma once

#include "engine/Engine.h"

// What the game needs of an ad mediation service. A placement is the id of one source of ads.
class IMediationService {
 public:
  // What becomes of a placement's ads, told on the main thread. An ad ends in `onClosed` or in `onFailed`.
  struct Listener {
    Action<> onLoaded, onClosed;
    Action<double> onRewarded;                    // With what the ad paid.
    Action<std::string> onFailed, onLoadFailed;   // With the service's code and message.
    Action<std::string, std::string> onProgress;  // "started", "ended" or "clicked", and the service's details.
  };

  virtual ~IMediationService() = default;
  virtual void Init(const std::string& appId, const std::string& appKey, const std::string& channel) = 0;
  // Keeps the placement filled from now on. A second call replaces the listener.
  virtual void AutoLoad(const std::string& placement, Listener listener) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  // The service's own words on the placement, for the log.
  virtual std::string StatusOf(const std::string& placement) const { return ""; }
  virtual void Show(const std::string& placement) = 0;
};
