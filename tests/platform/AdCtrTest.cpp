/*
 * Checks which ad network the controller picks, using fake networks that note their kind when
 * asked to show. All fakes of a test write to one vector in the fixture, so its contents give the
 * order of play. The last test covers the parsing of the weights alone and registers no network.
 */
#include "platform/ads/AdCtr.h"

#include "core/Tools.h"
#include "platform/ads/AdRandomCtr.h"
#include "support/TestSupport.h"

using namespace K_SDK;
using enum ADTYPE;

namespace {

struct Network : IAdInterface {
  Network(ADTYPE kind, std::vector<ADTYPE>& log) : kind(kind), log(log) {}
  bool IsReady(AdFormat format) override { return isReady && format != AdFormat::FullScreenVideo; }
  void Show(AdFormat) override { log.push_back(kind); }

  ADTYPE kind;
  std::vector<ADTYPE>& log;
  bool isReady = true;
};

class AdCtrTest : public testing::Test {
 protected:
  Shared<Network> Add(ADTYPE kind) {
    const auto network = MakeShared<Network>(kind, shown);
    controller.RegisterAd(MakeShared<AdBase>(kind, network));
    return network;
  }

  AdCtr controller;
  std::vector<ADTYPE> shown;
};

TEST_F(AdCtrTest, TheFavouriteThatIsReadyPlays) {
  // Nothing is registered yet, so this call leaves no entry in the expected list.
  controller.Show(AdFormat::Reward, A_Auto);
  Add(A_Auto);
  const auto second = Add(A_VungleAd), first = Add(A_Admob);
  controller.Show(AdFormat::Reward, A_Auto);
  controller.Show(AdFormat::Reward, A_VungleAd);
  // A count of 2 for A_Admob makes the automatic choice pass on to A_VungleAd, though A_Admob is
  // still ready.
  controller.lookCount = {A_Admob, 2};
  controller.Show(AdFormat::Reward, A_Auto);
  first->isReady = second->isReady = false;
  controller.Show(AdFormat::Reward, A_Admob);
  EXPECT_EQ(shown, (std::vector{A_Admob, A_VungleAd, A_VungleAd, A_Auto}));
  // Show fell back to A_Auto, but IsReady answers for the named network alone.
  EXPECT_FALSE(controller.IsReady(AdFormat::Reward, A_Admob));
}

TEST_F(AdCtrTest, TheWeightedDrawCapsARun) {
  AdRandomCtr::InitRandomConfig(R"({"cn": {"key": [], "value": []}, "other": {"key": ["A_GDT"], "value": [3]}})");
  EXPECT_EQ(AdRandomCtr::reward.other.at(0).Weight, 300);
  Add(A_GDT);
  Add(A_OPPO);
  // A_GDT has the sole configured weight, yet after two plays in a row the third goes to A_OPPO.
  // That ends the run and A_GDT may play again.
  for (int i = 0; i < 4; ++i) controller.Show(AdFormat::Reward, A_Config);
  EXPECT_EQ(shown, (std::vector{A_GDT, A_GDT, A_OPPO, A_GDT}));
}

TEST_F(AdCtrTest, InterstitialsKeepSixSecondsApart) {
  Add(A_GDT);
  // The calls fall at 0, 5 and 6 seconds. The refused one at 5 must not restart the interval, or
  // the one at 6 would fail too.
  for (const int pause : {5, 1, 0}) {
    controller.Show(AdFormat::Interstitial, A_Auto);
    Host::SkipTime(pause);
  }
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(AdCtrTest, AFaultyConfigurationLeavesNoCandidates) {
  const ExpectedError error("adsdkconfig");
  for (const char* json : {"{", R"({"other": {"key": ["A_GDT"], "value": [1]}})",
                           R"({"cn": {}, "other": {"key": ["A_GDT"], "value": []}})",
                           R"({"cn": {}, "other": {"key": ["A_Nobody"], "value": [1]}})"}) {
    AdRandomCtr::InitRandomConfig(json);
    EXPECT_TRUE(AdRandomCtr::reward.other.empty()) << json;
  }
}

}  // namespace
