/*
 * Connects the mediation service to the ad controller: readiness questions and show requests go
 * in, and the service's reports come back as log lines and EventCenter events. TopOnAD is the
 * entry that the controller registers, and it makes one TopOnAdAdapter to do the work. The adapter
 * reads its placements from the settings, starts the service and then, after short delays, has it
 * fill each placement. Formats other than rewarded videos and interstitials are reported as not
 * ready.
 */
#include "platform/ads/TopOnAD.h"

#include "core/DelayCallAction.h"
#include "core/Log.h"
#include "core/Settings.h"
#include "core/Tools.h"
#include "core/events/EventCenter.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/LocalAdService.h"
#include "platform/analytics/AnalyzeInit.h"

namespace {

constexpr float kRewardLoadDelay = 1, kInterstitialLoadDelay = 2;
constexpr int kSecondsBetweenReloads = 2;

// The base of both listeners below. It only logs, and leaves onClosed and onRewarded unset.
IMediationService::Listener LoggingListener(const std::string& placement, const std::string& loaded) {
  const auto logFailure = [placement](const std::string& message) {
    Log::w("== [TopOn] " + placement + "   message:" + message);
  };
  return {.onLoaded = [placement, loaded] { Log::i("== [TopOn] " + loaded + " placementId:" + placement); },
          .onFailed = logFailure,
          .onLoadFailed = logFailure,
          .onProgress =
              [placement](const std::string& step, const std::string& json) {
                Log::i("== [TopOn] " + step + " placementId:" + placement + "  json:" + json);
              }};
}

IMediationService::Listener RewardListener(const std::string& placement) {
  IMediationService::Listener listener = LoggingListener(placement, "onRewardedVideoAdLoaded");
  listener.onClosed = [] { EventCenter::SendEvent(EventCenterName::RewardClose); };
  listener.onRewarded = [](double price) {
    EventCenter::SendEvent("TopOnEcpm", price);
    EventCenter::SendEvent(EventCenterName::RewardComplete);
  };
  // The capture copies the logging callback before the assignment replaces it. onLoadFailed keeps
  // the plain logging, because a failed load is not the end of a shown ad and must not raise
  // RewardFail.
  listener.onFailed = [log = listener.onFailed](const std::string& message) {
    log(message);
    EventCenter::SendEvent(EventCenterName::RewardFail);
  };
  return listener;
}

IMediationService::Listener InterstitialListener(const std::string& placement) {
  IMediationService::Listener listener = LoggingListener(placement, "onInterstitialAdLoaded");
  listener.onClosed = [] { EventCenter::SendEvent(EventCenterName::InterstitialClose); };
  return listener;
}

}  // namespace

void TopOnAD::Register(K_SDK::AdCtr& controller) {
  Log::i("==注册TopOn插件");
  controller.RegisterAd(CreateObj<TopOnAD>(ADTYPE::A_Auto));
}

void TopOnAD::Init() {
  if (AdManager::Instance()->IsInit) CreateWorker("TopOnAdAdapter Init create");
}

void TopOnAD::RegisterInit() { CreateWorker("TopOnAdAdapter RegisterInit create"); }

void TopOnAD::CreateWorker(const std::string& logLine) {
  // Init and RegisterInit can both lead here; the first to do so makes the worker, and the other
  // finds it made.
  if (m_IAd) return;
  Log::i(logLine);
  // The worker keeps its own pointer to the service, so a later change to `service` does not reach
  // it.
  if (!service) service = MakeShared<LocalAdService>();
  const auto worker = MakeShared<TopOnAdAdapter>(service);
  worker->Init();
  m_IAd = worker;
}

void TopOnAdAdapter::Init() {
  const std::string appid = Settings::Get("ads.appId"), appKey = Settings::Get("ads.appKey");
  // Without both values the service is not started and the placement ids stay empty, so a later
  // LoadReward stops at its first line.
  if (appid.empty() || appKey.empty()) return Log::e("请检查 TopOnAsset 配置文件");
  rewardedID = Settings::Get("ads.rewardedPlacement");
  interstitialID = Settings::Get("ads.interstitialPlacement");

  const Shared<AnalyzeAsset> analytics = AnalyzeAsset::GetConfig();
  m_Service->Init(appid, appKey, analytics ? analytics->TalkingDataChannel : "");
  LoadReward();
  LoadInterstitial();
}

void TopOnAdAdapter::LoadReward() {
  if (rewardedID.empty()) return Log::i("==TopOn 激励广告ID为空跳过加载");
  DelayCallAction::Instance()->DelayAcrossRestarts(kRewardLoadDelay, Bind(this, [this] {
                                                     Log::i("== 开始加载TopOn 激励广告[" + rewardedID + "]");
                                                     m_Service->AutoLoad(rewardedID, RewardListener(rewardedID));
                                                   }));
}

void TopOnAdAdapter::LoadInterstitial() {
  if (interstitialID.empty()) return Log::i("==TopOn 插页广告ID为空跳过加载");
  DelayCallAction::Instance()->DelayAcrossRestarts(kInterstitialLoadDelay, Bind(this, [this] {
                                                     Log::i("== 开始加载TopOn 插页广告[" + interstitialID + "]");
                                                     m_Service->AutoLoad(interstitialID,
                                                                         InterstitialListener(interstitialID));
                                                   }));
}

bool TopOnAdAdapter::IsRewardAdReady() {
  const bool isReady = m_Service->IsReady(rewardedID);
  Log::i(MString::Format("== TopOn 激励广告准备状态:{0} 广告ID:[{1}] msg:{2}", isReady, rewardedID,
                         m_Service->StatusOf(rewardedID)));
  // Asking is also what triggers a retry, but only when more than two seconds have passed: after a
  // retry at 100, a question at 102 does nothing and one at 103 loads again. The load itself
  // follows kRewardLoadDelay later.
  if (!isReady && Tools::GetServerTime() - lastLoadTime > kSecondsBetweenReloads) {
    lastLoadTime = Tools::GetServerTime();
    LoadReward();
  }
  return isReady;
}

// Unlike the rewarded check this starts no load; refilling is left to the service's AutoLoad.
bool TopOnAdAdapter::IsInterAdReady() const {
  const bool isReady = m_Service->IsReady(interstitialID);
  Log::i(MString::Format("== TopOn 插页广告准备状态:{0} 广告ID:[{1}]  msg:{2}", isReady, interstitialID,
                         m_Service->StatusOf(interstitialID)));
  return isReady;
}

bool TopOnAdAdapter::IsReady(AdFormat format) {
  if (format == AdFormat::Reward) return IsRewardAdReady();
  return format == AdFormat::Interstitial && IsInterAdReady();
}

void TopOnAdAdapter::Show(AdFormat format) {
  // Asks again, so a rewarded video that is not ready shows nothing here and may start a reload
  // instead. An interstitial is passed on as it is, which leaves the question of readiness to the
  // caller.
  if (format == AdFormat::Reward && IsRewardAdReady()) m_Service->Show(rewardedID);
  if (format == AdFormat::Interstitial) m_Service->Show(interstitialID);
}
