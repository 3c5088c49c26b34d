/*
 * Connects the game with the ad controller: it starts ads, keeps the callbacks and passes back how
 * an ad ended. Reports arrive on the EventCenter, are queued under a lock, and run one by one in
 * FrameTick. Native messages take the same path, since NativeCallBack turns them into those
 * events. A separate countdown limits ShowInterstitialAd_WaitTime.
 */
#include "platform/ads/AdManager.h"

#include "core/Log.h"
#include "core/events/EventCenter.h"
#include "platform/ads/AdRandomCtr.h"
#include "platform/ads/TopOnAD.h"
#include "platform/sdk/Platform.h"
#include "store/model/RewardAdService.h"

REGISTER(AdManager)

namespace {

bool RewardAdReady() { return AdManager::Instance()->IsRewardAdOk(); }
void ShowRewardAdNow(Action<bool> onWatched) { AdManager::Instance()->ShowRewardAd(std::move(onWatched)); }
bool EditorPlaysAdsFree() { return K_SDK::Platform::IsEditor; }
// Hooks the reward service to this class during static initialisation; the comma expression does
// the assignments and yields true.
const bool kRewardAdsHooked =
    (RewardAdService::isReady = &RewardAdReady, RewardAdService::show = &ShowRewardAdNow,
     RewardAdService::adClosed = &AdManager::OnAdClose, RewardAdService::playsFree = &EditorPlaysAdsFree, true);

}  // namespace

void AdManager::Init() {
  if (IsInit) return;
  Log::i("AdManager init");
  K_SDK::AdRandomCtr::InitRandomConfig();
  // Comes before m_AdCtr.Init, which calls RegisterInit on the adapters it holds at that moment.
  TopOnAD::Register(m_AdCtr);
  m_AdCtr.Init();

  const auto listen = [this](EventCenterName report, const char* logLine, void (AdManager::*handler)()) {
    EventCenter::AddEvent(this, report, Bind(this, [this, logLine, handler](const std::any&) {
                            Log::i(logLine);
                            // The report only queues the handler, so game code runs in FrameTick
                            // and not on whichever thread sent the event.
                            Enqueue(Bind(this, handler));
                          }));
  };
  listen(EventCenterName::RewardComplete, "====:激励发放奖励回调!", &AdManager::OnRewardComplete);
  listen(EventCenterName::RewardClose, "====:激励广告关闭回调!", &AdManager::OnAdRewardClose);
  listen(EventCenterName::InterstitialClose, "====:插页广告关闭回调!", &AdManager::OnInterstitialClose);
  listen(EventCenterName::RewardFail, "====:激励广告错误!", &AdManager::RewardFail);
  IsInit = true;
}

void AdManager::ShowRewardAd(Action<bool> callback, ADTYPE adtype) {
  // Stored before Show, so that a report finds it; a later request replaces it.
  OnAdRewarded = std::move(callback);
  if (!IsInit) Log::w("KSDK 还未初始化!");
  m_AdCtr.Show(AdFormat::Reward, adtype);
}

void AdManager::ShowInterstitialAd(Action<> closeCallBack, ADTYPE adtype) {
  OnAdInterstitialClose = std::move(closeCallBack);
  if (!IsInit) Log::w("KSDK 还未初始化!");
  m_AdCtr.Show(AdFormat::Interstitial, adtype);
}

bool AdManager::IsWaitOver() const {
  if (!isInterstitialWaitTimeOK) Log::i(fmt::format("====插页剩余等待时间==== {}", interstitialAdWaitTime));
  return isInterstitialWaitTimeOK;
}

void AdManager::ShowInterstitialAd_WaitTime(Action<> closeCallBack) {
  // During the wait the request is dropped, callback included. Otherwise a new wait begins with
  // the request, even when no network turns out to be ready.
  if (!IsWaitOver()) return;
  isInterstitialWaitTimeOK = false;
  ShowInterstitialAd(std::move(closeCallBack));
}

void AdManager::ShowBannerAd() {
  Log::i("====显示 底部横条广告====");
  m_AdCtr.Show(AdFormat::Banner, ADTYPE::A_Auto);
  isBannerShow = true;
}

void AdManager::HideBannerAd() {
  Log::i("====隐藏 底部横条广告====");
  m_AdCtr.Hide(AdFormat::Banner);
  isBannerShow = false;
}

void AdManager::ShowClueAd() {
  Log::i("====显示 中间方形广告====");
  m_AdCtr.Show(AdFormat::Cube, ADTYPE::A_Auto);
}

void AdManager::HideClueAd() {
  Log::i("====隐藏 中间方形广告====");
  m_AdCtr.Hide(AdFormat::Cube);
}

void AdManager::AdLog(const std::string& text) { Log::i(text); }

void AdManager::OnRewardComplete() {
  Log::i(OnAdRewarded ? "有回调调函数" : "无回调函数");
  OnAdRewarded(true);
}

void AdManager::OnAdRewardClose() {
  OnRewardClose.Invoke();
  OnAdClose.Invoke();
}

void AdManager::RewardFail() {
  // The answer comes first, then the normal closing path, so listeners for a closed ad hear of
  // failures too.
  OnAdRewarded(false);
  OnAdRewardClose();
}

void AdManager::OnInterstitialClose() {
  OnAdInterstitialClose();
  OnAdClose.Invoke();
}

void AdManager::FrameTick() {
  CountDownWait();
  while (const Action<> report = Dequeue()) report();
  m_AdCtr.Update();
}

void AdManager::CountDownWait() {
  if (isInterstitialWaitTimeOK) return;
  interstitialAdWaitTime -= Time::DeltaTime();
  // With 0.5 s left, a frame of 0.6 s gives -0.1: the gate opens and the time is reset for the
  // next wait.
  if (interstitialAdWaitTime > 0) return;
  isInterstitialWaitTimeOK = true;
  ResetInterstitialAdWaitTime();
}

void AdManager::Enqueue(Action<> action) {
  const std::lock_guard guard(m_QueueLock);
  callbackQueue.push_back(std::move(action));
}

Action<> AdManager::Dequeue() {
  // The lock covers just the removal; the report runs after it is released, so a handler may queue
  // another. The empty action ends the loop in FrameTick.
  const std::lock_guard guard(m_QueueLock);
  if (callbackQueue.empty()) return {};
  Action<> first = std::move(callbackQueue.front());
  callbackQueue.pop_front();
  return first;
}

void NativeCallBack::Receive(const std::string& message, const std::string& text) {
  if (message == "RewardCallBack") EventCenter::SendEvent(EventCenterName::RewardComplete);
  if (message == "RewardClose") EventCenter::SendEvent(EventCenterName::RewardClose);
  if (message == "InterstitialClose") EventCenter::SendEvent(EventCenterName::InterstitialClose);
  if (message == "InitCallBack") Log::i("===InitCallBack:" + text);
  if (message == "AdLog") Log::i("[NativeLog]" + text);
}
