#pragma once

#include "platform/ads/AdBase.h"

namespace K_SDK {

// The network that the weighted draw chose last, and how many times in a row.
struct LookCount {
  ADTYPE type = ADTYPE::A_Auto;
  int count = 0;
};

// Holds one adapter for each ad network, and chooses which of them shows an ad. A full-screen video counts as an
// interstitial here.
class AdCtr {
 public:
  // A second adapter for one network is refused.
  void RegisterAd(const Shared<AdBase>& adapter);
  void Init();
  void Update();
  void OnExitGame();

  // A_Auto and A_Config ask whether any network is ready.
  bool IsReady(AdFormat format, ADTYPE adtype);
  // A network that is asked for but not ready gives way to another. With none ready, nothing happens.
  void Show(AdFormat format, ADTYPE adtype);
  void Hide(AdFormat format);

  LookCount lookCount, lookInterstitialCount;

 private:
  std::vector<ADTYPE> ReadyNetworks(AdFormat format);
  std::vector<ADTYPE> PreferenceOrder(AdFormat format) const;
  ADTYPE ChooseByWeight(AdFormat format, const std::vector<ADTYPE>& ready);
  void ShowThrough(AdBase& adapter, AdFormat format);

  AdMap m_AdDic;
  int64_t lastPlayTime = 0;  // Of an interstitial, in Unix seconds.
};

}  // namespace K_SDK
