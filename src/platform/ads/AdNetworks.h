#pragma once

#include "core/AnalyticsProperties.h"
#include "platform/ads/AdBase.h"

struct QuorADAsset;

// A network that the game could use directly, but reaches through the mediation service instead. To switch one on,
// give it a Create that calls CreateObj, and an Init that makes its worker.
class SwitchedOffNetwork : public AdBase {
 public:
  using AdBase::AdBase;
  static void Create(ADTYPE, AdMap&) {}
};

using EngineAdMgr = SwitchedOffNetwork;
using VungleAdMgr = SwitchedOffNetwork;
using MintegralAdMgr = SwitchedOffNetwork;
using VIVOAdsMgr = SwitchedOffNetwork;
using M4399Ads = SwitchedOffNetwork;

class Google_AdmobAdMgr : public SwitchedOffNetwork {
 public:
  using SwitchedOffNetwork::SwitchedOffNetwork;
  static std::string GetAdMobAppId() { return ""; }
};

class TTAdsMgr : public SwitchedOffNetwork {
 public:
  using SwitchedOffNetwork::SwitchedOffNetwork;
  // A message of the network's native code.
  void Receive(const std::string& message, const std::string& text);
};

class OPPOAdsMgr : public SwitchedOffNetwork {
 public:
  using SwitchedOffNetwork::SwitchedOffNetwork;
  // The same. This network sends no message of its own when a rewarded ad closes.
  void Receive(const std::string& message, const std::string& text);
};

class QuorADManager : public SwitchedOffNetwork {
 public:
  using SwitchedOffNetwork::SwitchedOffNetwork;
  // Logs the settings, with the key masked.
  static Shared<QuorADAsset> GetQuorADConfig();
  void LoadRecommendAd() {}
  void ReLoadReward() {}
};

namespace K_SDK {

class GDTAdsMgr : public SwitchedOffNetwork {
 public:
  using SwitchedOffNetwork::SwitchedOffNetwork;
  void OnEvent(const std::string& actionId, const AnalyticsProperties& parameters) {}
};

// Lets every network add its adapter.
void CreateAdNetworks(AdMap& adapters);

}  // namespace K_SDK
