/*
 * Runs rewarded ads from request to reward and keeps the counts of ads watched. Play stores one
 * request and shows the ad, or simulates a watched one when ads are free. The ad manager then
 * reports the result and the close; the close queues Finish, which grants the reward after a short
 * delay and ends the ad state. The request travels with that delayed call, since a new Play may
 * replace the current one meanwhile.
 */
#include "store/ads/AdsPlayMgr.h"

#include "core/Constant.h"
#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/player/TempUserData.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/MStatistics.h"
#include "platform/sdk/Platform.h"
#include "tutorials/GuideManager.h"
#include "ui/UIMgr.h"
#include "ui/audio/MAudioMgr.h"

namespace {

constexpr float kGrantDelay = 0.1f;

// The ads of a tutorial do not count, nor does one that ends while a restart has no records loaded.
bool AdsCount() { return GameDataMgr::Instance()->IsInitUserData && !GuideManager::Instance()->IsGuiding(); }

int ReadCounter(const std::string& key) {
  // Records may be absent, and a counter then reads as 0.
  const auto saved = GameDataMgr::_TempUserData();
  return saved ? static_cast<int>(saved->GetLong(key)) : 0;
}

void RaiseCounter(const std::string& key) {
  if (AdsCount()) GameDataMgr::_TempUserData()->Set(key, ReadCounter(key) + 1);
}

void StatisticsAdCount() {
  if (!AdsCount()) return;
  RaiseCounter(Constant::tempKey_AdsCountKey);
  RaiseCounter(Constant::tempKey_AdsDailyCountKey());
  MEventCentre::Broadcast(MEventType::OnLookAdNoArgs);
}

}  // namespace

void AdsPlayMgr::Init() {
  // The exchange returns the old flag, so a repeated call leaves at once and AdFree and Banner
  // keep their values.
  if (std::exchange(isInit, true)) return;
  if (K_SDK::Platform::IsEditor) AdFree = true;
  _Reward->Init();
  Banner = AdsBanner::Get();
}

void AdsReward::Init() {
  if (!std::exchange(IsInited, true)) AdManager::OnAdClose.Add(Bind(this, &AdsReward::OnRewardClosed));
}

bool AdsReward::IsRewardReady() const { return AdManager::Instance()->IsRewardAdOk(); }
int AdsReward::adsRewardRequestCount() const { return ReadCounter(Constant::tempKey_AdsRewardRequestCount); }
int AdsReward::adsRewardCompleteCount() const { return ReadCounter(Constant::tempKey_AdsRewardCompleteCount); }

AdsRewardPlayResult AdsReward::Play(Action<> onCompleteReward, EADReson placement, std::string description) {
  return Play(std::move(onCompleteReward), std::string(EnumName(placement)), std::move(description));
}

AdsRewardPlayResult AdsReward::Play(Action<> onCompleteReward, const std::string& adsNameID, std::string description) {
  const bool isReady = IsRewardReady(), isFree = AdsPlayMgr::Instance()->AdFree;
  // An ad that is not ready is reported even when ads are free, although the request then goes on.
  if (!isReady) MStatistics::OnShow_Ad_Notready(_ToLanguage(adsNameID), EADType::激励);
  if (!isReady && !isFree) {
    UIMgr::ShowMessageCenter("Msg_Reward_NotFill");
    return AdsRewardPlayResult::NotReady;
  }

  // Keeps the run number of this moment, so that Finish can tell whether a restart came in
  // between.
  m_CurrentRewardInfo =
      MakeShared<RewardInfo>(RewardInfo{std::move(onCompleteReward), adsNameID, std::move(description), m_Run});
  RaiseCounter(Constant::tempKey_AdsRewardRequestCount);
  if (isFree) {
    SetSimulateCompleteReward();
  } else {
    AdsOnStart(adsNameID);
    AdManager::Instance()->ShowRewardAd(Bind(this, &AdsReward::SetCurrentRewardMarkPlaySuc));
  }
  return AdsRewardPlayResult::Suc;
}

void AdsReward::SetSimulateCompleteReward() {
  // Same order as a real ad: the result must be set before the close, which reads it for the
  // statistics.
  SetCurrentRewardMarkPlaySuc(true);
  OnRewardClosed();
}

void AdsReward::SetCurrentRewardMarkPlaySuc(bool isSuc) {
  if (!m_CurrentRewardInfo) return Log::e("播放激励广告 m_CurrentRewardInfo==null");
  m_CurrentRewardInfo->playResult = isSuc ? Outcome::Watched : Outcome::Failed;
  if (isSuc) {
    StatisticsAdCount();
  } else {
    Log::e("播放激励广告 回调结果==false");
  }
}

void AdsReward::OnRewardClosed() {
  const Shared<RewardInfo> request = m_CurrentRewardInfo;
  if (!request) return Log::e("Play CurCallBack 回调参数为空");
  // A second close report for the same request stops here, otherwise its reward would be granted
  // twice.
  if (std::exchange(request->isClosed, true)) return;

  Log::i("广告关闭 m_CurrentRewardInfo Name=" + request->AdsName);
  // Queued whatever the result, because a failed ad must also bring the sound back and clear the
  // request. Finish reads the result only after the delay.
  DelayCallAction::Instance()->DelayAction(kGrantDelay, Bind(this, [this, request] { Finish(request); }));
  if (request->playResult != Outcome::Watched) return;
  MStatistics::OnShow_Ad(_ToLanguage(request->AdsName), EADType::激励);
  RaiseCounter(Constant::tempKey_AdsRewardCompleteCount);
  MStatistics::UserSetOnCompleteAD();
}

// By now another request may be waiting, so this one comes with the call.
void AdsReward::Finish(const Shared<RewardInfo>& request) {
  // If Play ran in run 2 and a restart has raised m_Run to 3, the reward is dropped, but the ad
  // state below is still reset.
  if (request->playResult == Outcome::Watched && request->run == m_Run) {
    Guarded("an ad's reward", request->onCompleteReward);
    Log::i("播放广告成功 " + request->AdsName);
  }
  AdsOnComplete(request->AdsName);
  // Leaves a newer request in place if Play was called during the delay.
  if (m_CurrentRewardInfo == request) m_CurrentRewardInfo = nullptr;
}

void AdsReward::AdsOnStart(const std::string& name) {
  m_StartShowTime = TimeHelper::GetServerTime();
  onAdsStart(name);
  MAudioMgr::Instance()->SoundChange(false);
  isInAd = true;
}

void AdsReward::AdsOnComplete(const std::string& name) {
  onAdsComplete(name);
  MAudioMgr::Instance()->SoundChange(true);
  isInAd = false;
  m_StartShowTime = 0;
}
