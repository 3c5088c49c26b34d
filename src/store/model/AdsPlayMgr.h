#pragma once

#include "core/Singleton.h"
#include "platform/analytics/MStatisticsEnum.h"

enum class AdsRewardPlayResult { Nil = 0, NotReady = 10, Suc = 100 };

// Plays a rewarded ad, and grants its reward just after it has closed, if it was watched to the end.
//
//   AdsPlayMgr::Reward()->Play(Keep(this, &Pop_Gift::Grant), EADReson::广告获得传单);
//
// Use Keep, not Bind: the reward is owed even if the screen that offered it has closed. A restart voids it.
class AdsReward : public Object {
 public:
  void Init();
  AdsRewardPlayResult Play(Action<> onCompleteReward, const std::string& adsNameID, std::string description = "");
  AdsRewardPlayResult Play(Action<> onCompleteReward, EADReson placement, std::string description = "");
  bool IsRewardReady() const;

  // The ad manager's two reports.
  void SetCurrentRewardMarkPlaySuc(bool isSuc);
  void OnRewardClosed();
  void SetSimulateCompleteReward();
  // Rewards promised so far belong to records that are about to be dropped.
  void VoidOpenRequests() { ++m_Run; }

  int adsRewardRequestCount() const;
  int adsRewardCompleteCount() const;

  Action<std::string> onAdsStart, onAdsComplete;
  int64_t m_StartShowTime = 0;
  bool isInAd = false;

 private:
  enum class Outcome { None, Watched, Failed };

  struct RewardInfo {
    Action<> onCompleteReward;
    std::string AdsName, Description;
    int run = 0;
    Outcome playResult = Outcome::None;
    bool isClosed = false;
  };

  void AdsOnStart(const std::string& name);
  void AdsOnComplete(const std::string& name);
  void Finish(const Shared<RewardInfo>& request);

  Shared<RewardInfo> m_CurrentRewardInfo;
  int m_Run = 0;
  bool IsInited = false;
};

// The front for banner ads, of which the game shows none.
struct AdsBanner {
  static Shared<AdsBanner> Get() { return MakeShared<AdsBanner>(); }
  bool IsShowBanner_H5 = false;
};

// Holds the game's one AdsReward, which outlives restarts.
class AdsPlayMgr : public Singleton<AdsPlayMgr>, public IMgr {
 public:
  static Shared<AdsReward> Reward() { return Instance()->_Reward; }

  static inline Shared<AdsBanner> Banner;

  void Init() override;
  void Clear() override { _Reward->VoidOpenRequests(); }

  // Grants every reward without showing an ad.
  bool AdFree = false;

 private:
  static inline bool isInit = false;
  Shared<AdsReward> _Reward = MakeShared<AdsReward>();
};
