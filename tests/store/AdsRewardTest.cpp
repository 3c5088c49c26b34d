/*
 * Plays rewarded ads in the running game against a local ad service that can be told to run dry or
 * to fail. The fixture installs the service before the game starts, then counts the rewards
 * granted and the events announced. Tests ask for an ad through Play, and most of them finish in
 * ExpectEnd, which compares both counts and four saved counters once the ad must be over. The two
 * restart tests check by themselves that no reward arrives and that the ad state is released.
 */
#include "app/GameMgr.h"
#include "core/Constant.h"
#include "core/DelayCallAction.h"
#include "core/MEventCentre.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/player/TempUserData.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/LocalAdService.h"
#include "platform/ads/TopOnAD.h"
#include "store/model/AdsPlayMgr.h"
#include "support/GameTest.h"
#include "support/TestSupport.h"

namespace {

// The built-in service, which can be made to run dry or to fail.
struct FlakyService : LocalAdService {
  void AutoLoad(const std::string& placement, Listener listener) override {
    // Keeps the failure callback of the latest load, because Show gets no listener and needs one
    // to report a failure.
    onFailed = listener.onFailed;
    ++loads;
    LocalAdService::AutoLoad(placement, listener);
  }
  bool IsReady(const std::string& placement) const override { return !isDry && LocalAdService::IsReady(placement); }
  void Show(const std::string& placement) override { fails ? onFailed("no video") : LocalAdService::Show(placement); }

  Action<std::string> onFailed;
  int loads = 0;
  bool isDry = false, fails = false;
};

class AdsRewardTest : public GameTest {
 protected:
  void SetUp() override {
    TopOnAD::service = service;
    // The service must be in place before this call, which launches the game and with it the first
    // load.
    GameTest::SetUp();
    MEventCentre::AddListener(MEventType::OnLookAdNoArgs, Action<>([this] { ++announced; }));
  }

  AdsRewardPlayResult Play() {
    return AdsPlayMgr::Reward()->Play([this] { ++grants; }, EADReson::广告获得传单);
  }

  // Requested, watched, watched today, closed after watching.
  static std::vector<int64_t> Counters() {
    const auto saved = GameDataMgr::_TempUserData();
    return {saved->GetLong("AdsRewardRequestCount"), saved->GetLong("AdsCount"),
            saved->GetLong(Constant::tempKey_AdsDailyCountKey()), saved->GetLong("AdsRewardCompleteCount")};
  }

  void ExpectEnd(int expectedGrants, const std::vector<int64_t>& counters) {
    // Waits longer than a whole ad card lasts, so that a late or repeated grant would be counted
    // too.
    driver.Wait(LocalAdCard::kSeconds + 1);
    EXPECT_EQ(grants, expectedGrants);
    EXPECT_EQ(announced, expectedGrants);
    EXPECT_EQ(Counters(), counters);
    EXPECT_FALSE(AdsPlayMgr::Reward()->isInAd);
    driver.Expect("hidden LocalAdCard");
  }

  Shared<FlakyService> service = MakeShared<FlakyService>();
  int grants = 0, announced = 0;
};

TEST_F(AdsRewardTest, AWatchedAdGrantsOnceWhateverIsAskedMeanwhile) {
  EXPECT_EQ(Play(), AdsRewardPlayResult::Suc);
  driver.Wait(2.5);
  EXPECT_TRUE(AdsPlayMgr::Reward()->isInAd);
  EXPECT_EQ(grants, 0);
  // A request during an ad is refused, and the counters below show that it is not counted as
  // requested either.
  EXPECT_EQ(Play(), AdsRewardPlayResult::NotReady);
  driver.Until([&] { return announced == 1; }, 1);
  // Repeats the close event after the reward has been announced; the single grant must stay
  // single.
  AdManager::OnAdClose.Invoke();
  ExpectEnd(1, {1, 1, 1, 1});
}

TEST_F(AdsRewardTest, ASkippedOrFailedAdGrantsNothing) {
  Play();
  driver.Tap("LocalAdCard/Skip");
  // A skipped ad counts as requested only. The failed one below raises that counter to 2 and
  // leaves the others at 0.
  ExpectEnd(0, {1, 0, 0, 0});

  const ExpectedError error("回调结果==false");
  service->fails = true;
  Play();
  ExpectEnd(0, {2, 0, 0, 0});
}

TEST_F(AdsRewardTest, WithoutAnAdThePlayerIsToldAndOneReloadIsAsked) {
  service->isDry = true;
  EXPECT_EQ(Play(), AdsRewardPlayResult::NotReady);
  Play();
  driver.Until("text UIFloatText contains \"No ad\"", 1);
  service->isDry = false;
  // Refused requests leave even the request counter at 0, unlike a skipped ad.
  ExpectEnd(0, {0, 0, 0, 0});
  // One load belongs to the launch and one to the two refused requests together.
  EXPECT_EQ(service->loads, 2);

  Play();
  ExpectEnd(1, {1, 1, 1, 1});
}

TEST_F(AdsRewardTest, AdFreeGrantsEveryRequestWithoutAnAd) {
  // The service is dry as well, so the rewards cannot come from an ad. Both requests still raise
  // all four counters.
  AdsPlayMgr::Instance()->AdFree = service->isDry = true;
  Play();
  Play();
  EXPECT_FALSE(AdsPlayMgr::Reward()->isInAd);
  ExpectEnd(2, {2, 2, 2, 2});
}

TEST_F(AdsRewardTest, ARestartVoidsTheReward) {
  Play();
  GameMgr::Instance()->ReStart();
  driver.Wait(LocalAdCard::kSeconds + 2);
  EXPECT_EQ(grants, 0);
  EXPECT_FALSE(AdsPlayMgr::Reward()->isInAd);
}

TEST_F(AdsRewardTest, ARestartJustAfterTheCloseStillEndsTheAd) {
  Play();
  // Stops at the moment when the ad is counted as complete but its reward is still on its way
  // through a delayed call.
  driver.Until([] { return AdsPlayMgr::Reward()->adsRewardCompleteCount() == 1; });
  // What a restart does once its transition has covered the screen.
  DelayCallAction::Instance()->RemoveAllCoroutine();
  // With the delayed call gone, nothing else would end the ad, so Clear has to reset `isInAd`
  // itself.
  AdsPlayMgr::Instance()->Clear();
  driver.Wait(1);
  EXPECT_EQ(grants, 0);
  EXPECT_FALSE(AdsPlayMgr::Reward()->isInAd);
}

}  // namespace
