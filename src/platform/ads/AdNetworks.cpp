/*
 * Runs the Create of each listed network over the adapter map, and turns the messages of two
 * networks' native code into EventCenter events, so that listeners need not know which network
 * played an ad. A message that matches no name is dropped silently.
 */
#include "platform/ads/AdNetworks.h"

#include "core/Log.h"
#include "core/events/EventCenter.h"
#include "platform/ads/AdNetworkAssets.h"

void K_SDK::CreateAdNetworks(AdMap& adapters) {
  using enum ADTYPE;
  constexpr std::pair<ADTYPE, void (*)(ADTYPE, AdMap&)> kCreators[] = {
      {A_Admob, &Google_AdmobAdMgr::Create}, {A_TTAd, &TTAdsMgr::Create},   {A_EngineAd, &EngineAdMgr::Create},
      {A_VungleAd, &VungleAdMgr::Create},    {A_GDT, &GDTAdsMgr::Create},   {A_QuorAD, &QuorADManager::Create},
      {A_MTGAD, &MintegralAdMgr::Create},    {A_VIVO, &VIVOAdsMgr::Create}, {A_OPPO, &OPPOAdsMgr::Create},
      {A_M4399, &M4399Ads::Create}};
  // A class that declares its own Create is picked up here unchanged; otherwise the inherited
  // empty one runs. EngineAdMgr and the other aliases name SwitchedOffNetwork itself, so such a
  // network needs a class of its own first.
  for (const auto& [network, create] : kCreators) create(network, adapters);
}

void TTAdsMgr::Receive(const std::string& message, const std::string& text) {
  if (message == "TTCallBack" || message == "LogCallBack") Log::w(text);
  if (message == "InitCallBack") IsInitOk = true;
  if (message == "InterstitialClose") EventCenter::SendEvent(EventCenterName::InterstitialClose);
  if (message == "RewardCallBack") EventCenter::SendEvent(EventCenterName::RewardComplete);
  if (message == "RewardClose") EventCenter::SendEvent(EventCenterName::RewardClose);
}

void OPPOAdsMgr::Receive(const std::string& message, const std::string&) {
  if (message == "InitCallBack") IsInitOk = true;
  if (message == "InterstitialClose") EventCenter::SendEvent(EventCenterName::InterstitialClose);
  if (message != "RewardCallBack") return;
  // Both events come from the one message, the reward ahead of the close.
  EventCenter::SendEvent(EventCenterName::RewardComplete);
  EventCenter::SendEvent(EventCenterName::RewardClose);
}

Shared<QuorADAsset> QuorADManager::GetQuorADConfig() {
  const Shared<QuorADAsset> config = GetConfig<QuorADAsset>("QuorADAsset");
  // Only this copy is masked. The caller gets the real key, or null when there are no settings.
  QuorADAsset masked = config ? *config : QuorADAsset();
  masked.AppKey = "***";
  Log::i("==:" + (config ? JsonUtil::ToJson(masked) : "{}"));
  return config;
}
