#pragma once

#include <deque>

#include "core/Singleton.h"
#include "engine/base/Event.h"
#include "platform/ads/AdCtr.h"

// Shows ads through the ad controller, and turns the networks' reports into its callers' callbacks, on the main thread.
// It outlives restarts. The game itself goes through AdsReward.
class AdManager : public MonoSingleton<AdManager> {
  COMPONENT(AdManager, MonoSingleton<AdManager>)

 public:
  static constexpr MonoSingletonAttribute kPlacement{"K_SDK/AdManager"};

  static void Create() { Instance()->Init(); }
  void Init();
  K_SDK::AdCtr& AdCtr() { return m_AdCtr; }

  bool IsRewardAdOk(ADTYPE adtype = ADTYPE::A_Auto) { return m_AdCtr.IsReady(AdFormat::Reward, adtype); }
  // The callback gets true for an ad watched to the end and false for one that failed. It is not called for an ad that
  // was skipped, or when none was ready.
  void ShowRewardAd(Action<bool> callback, ADTYPE adtype = ADTYPE::A_Auto);
  void ShowRewardAdConfig(Action<bool> callback) { ShowRewardAd(std::move(callback), ADTYPE::A_Config); }
  // Another one for the last callback.
  void ShowRewardAd2() { m_AdCtr.Show(AdFormat::Reward, ADTYPE::A_Auto); }

  bool IsInterAdOk(ADTYPE adtype = ADTYPE::A_Auto) { return m_AdCtr.IsReady(AdFormat::Interstitial, adtype); }
  void ShowInterstitialAd(Action<> closeCallBack = {}, ADTYPE adtype = ADTYPE::A_Auto);
  // The same two, but only once a wait has passed since the start, or since the last of them.
  bool IsInterAd_WaitTimeOk() { return IsWaitOver() && IsInterAdOk(); }
  void ShowInterstitialAd_WaitTime(Action<> closeCallBack);
  void SetInterstitialAdWaitTime(float seconds) { waitTime = interstitialAdWaitTime = seconds; }
  void ResetInterstitialAdWaitTime() { interstitialAdWaitTime = waitTime; }

  bool IsBannerReady() { return m_AdCtr.IsReady(AdFormat::Banner, ADTYPE::A_Auto); }
  void ShowBannerAd();
  void HideBannerAd();
  bool IsCubeReady() { return m_AdCtr.IsReady(AdFormat::Cube, ADTYPE::A_Auto); }
  void ShowClueAd();
  void HideClueAd();
  bool IsExpressFeedReady(ADTYPE adtype) { return m_AdCtr.IsReady(AdFormat::ExpressFeed, adtype); }
  void ShowExpressFeedAd(ADTYPE adtype) { m_AdCtr.Show(AdFormat::ExpressFeed, adtype); }
  void HideExpressFeedAd() { m_AdCtr.Hide(AdFormat::ExpressFeed); }

  // A full-screen video is only ever shown in an interstitial's place, and each network retries by itself.
  bool IsFullScreenVideoAdReady() const { return false; }
  void ShowFullScreenVideoAd() {}
  void RetryInitSdk() {}
  bool CanShowPause() const { return true; }

  static void AdLog(const std::string& text);
  void ExitGame() { m_AdCtr.OnExitGame(); }
  void FrameTick() override;

  // After a rewarded ad, however it ended; and after any ad that took the screen.
  static inline Event<> OnRewardClose, OnAdClose;
  bool IsInit = false;
  bool isBannerShow = false;

 private:
  void OnRewardComplete();
  void OnAdRewardClose();
  void RewardFail();
  void OnInterstitialClose();
  bool IsWaitOver() const;
  void CountDownWait();
  void Enqueue(Action<> action);
  Action<> Dequeue();

  K_SDK::AdCtr m_AdCtr;
  Action<bool> OnAdRewarded;
  Action<> OnAdInterstitialClose;
  std::mutex m_QueueLock;
  std::deque<Action<>> callbackQueue;
  float waitTime = 5, interstitialAdWaitTime = 180;
  bool isInterstitialWaitTimeOK = false;
};

// Receives the messages of a phone's own ad code.
namespace NativeCallBack {
void Receive(const std::string& message, const std::string& text);
}
