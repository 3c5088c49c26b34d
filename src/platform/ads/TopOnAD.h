#pragma once

#include "platform/ads/AdCtr.h"
#include "platform/ads/IMediationService.h"

// Gets rewarded videos and interstitials from the mediation service that the settings under "ads" describe.
class TopOnAdAdapter : public Object, public IAdInterface {
 public:
  explicit TopOnAdAdapter(Shared<IMediationService> service) : m_Service(std::move(service)) {}

  void Init();
  bool IsReady(AdFormat format) override;
  void Show(AdFormat format) override;

 private:
  bool IsRewardAdReady();
  bool IsInterAdReady() const;
  void LoadReward();
  void LoadInterstitial();

  Shared<IMediationService> m_Service;
  std::string rewardedID, interstitialID;
  int64_t lastLoadTime = 0;
};

// The mediation service as one of the controller's networks, under A_Auto.
class TopOnAD : public AdBase {
 public:
  static void Register(K_SDK::AdCtr& controller);

  using AdBase::AdBase;
  // One that is made before the ad manager has started gets its worker in RegisterInit.
  void Init() override;
  void RegisterInit() override;

  // A build that has a real service puts it here before the game starts. Without one, LocalAdService plays.
  static inline Shared<IMediationService> service;

 private:
  void CreateWorker(const std::string& logLine);
};
