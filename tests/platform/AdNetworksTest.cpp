/*
 * Checks the adapters for the ad networks: how their settings are logged, how they enter the
 * adapter map, and which events they send. It also covers the weighted draw and the panel for
 * trying out an ad. Most tests call the classes directly; the panel test alone needs a running
 * game.
 */
#include "platform/ads/AdNetworks.h"

#include <fstream>

#include "core/Log.h"
#include "core/events/EventCenter.h"
#include "platform/ads/AdNetworkAssets.h"
#include "platform/ads/AdRandomCtr.h"
#include "platform/sdk/SdkSelfTest.h"
#include "support/GameTest.h"

using enum ADTYPE;

namespace {

TEST(AdNetworksTest, TheLogOfANetworksSettingsHidesItsKey) {
  const std::filesystem::path root = Host::DataDir() / "content";
  const std::filesystem::path file = root / "resources" / (ChannelAssetPath("QuorADAsset") + ".json");
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // settings are read.
  std::ofstream(file) << R"({"AdAppId": "app-17", "AppKey": "open-sesame"})";
  Content::AddRoot(root);

  // Logging is forced on, and the check for app-17 proves that the settings were logged. Without
  // both, an empty log would pass as one that hides the key.
  Log::SetForceOpenLog(true);
  const CapturedLog log;
  EXPECT_EQ(QuorADManager::GetQuorADConfig()->AppKey, "open-sesame");
  EXPECT_TRUE(log.Contains("app-17"));
  EXPECT_FALSE(log.Contains("open-sesame"));
}

TEST(AdNetworksTest, ANetworkIsAddedOnlyWhenSwitchedOnAndOnlyOnce) {
  AdMap adapters;
  K_SDK::CreateAdNetworks(adapters);
  EXPECT_TRUE(adapters.empty());
  const auto first = AdBase::CreateObj<TTAdsMgr>(A_TTAd, adapters);
  // The second call for the same kind returns null and leaves the first adapter in the map.
  EXPECT_FALSE(AdBase::CreateObj<TTAdsMgr>(A_TTAd, adapters));
  EXPECT_EQ(adapters.at(A_TTAd).get(), first.get());
}

TEST(AdNetworksTest, ANetworkWithoutACloseMessageClosesAfterItsReward) {
  const auto listener = MakeShared<Object>();
  std::string heard;
  EventCenter::AddEvent(listener.get(), EventCenterName::RewardComplete, [&](const std::any&) { heard += "reward "; });
  EventCenter::AddEvent(listener.get(), EventCenterName::RewardClose, [&](const std::any&) { heard += "close"; });
  // One reward message must raise both events. The listeners append to one string, so their order
  // is tested as well.
  OPPOAdsMgr(A_OPPO).Receive("RewardCallBack", "");
  EXPECT_EQ(heard, "reward close");
}

TEST(AdNetworksTest, TheDrawsFavourTheHeavy) {
  using K_SDK::AdRandomCtr;
  const std::vector<K_SDK::ItemRandomObject> list = {{A_GDT, 100}, {A_Admob, 900}, {A_VIVO, 100}};
  int alone = 0, first = 0;
  for (int i = 0; i < 200; ++i) {
    const auto two = AdRandomCtr::GetRandomList(list, 2);
    ASSERT_EQ(two.size(), 2u);
    ASSERT_NE(two[0].adtype, two[1].adtype);
    first += two[0].adtype == A_Admob;
    alone += AdRandomCtr::GetRandomItem2(list).adtype == A_Admob;
  }
  // A_Admob holds 900 of 1100 in weight, so about 164 of 200 draws should go to it. An even draw
  // would give about 67, which keeps 140 well clear of both.
  EXPECT_GT(std::min(alone, first), 140);
}

using SdkSelfTestTest = GameTest;

TEST_F(SdkSelfTestTest, ThePanelPlaysAnAdAndCloses) {
  const ExpectedError notTheGamesAd("Play CurCallBack");
  K_SDK::Test::ShowPanel();
  driver.Wait(1);
  driver.Tap("\"Rewarded\"");
  // The awaited status says that the rewarded video has closed, so the panel is left after the ad
  // has ended.
  driver.Until("text DebugPanel/Status contains \"激励视频关闭了\"", 5);
  driver.Tap("DebugPanel/Btn_Close");
  driver.Until("hidden DebugPanel", 1);
}

}  // namespace
