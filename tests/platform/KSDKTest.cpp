/*
 * Checks the layer between the game and the phone's SDK: which channel name it reports, when it
 * asks the phone, and what it logs or announces when the phone calls back. A recording phone
 * answers true to everything, so the tests can compare the exact list of native calls. The
 * channel, the Android flag, the edition and the forced log are shared static state, so the order
 * of steps within a test matters.
 */
#include "platform/sdk/KSDK.h"

#include "core/Settings.h"
#include "core/events/EventCenter.h"
#include "platform/ads/AdBase.h"
#include "platform/sdk/AndroidJavaClassMgr.h"
#include "support/TestSupport.h"

namespace {

struct Phone : INativeCalls {
  std::string Call(const std::string&, const std::string& method, const std::vector<std::string>&) override {
    calls.push_back(method);
    return "true";
  }
  std::vector<std::string> calls;
};

TEST(KSDKTest, TheChannelIsNeverEmpty) {
  Settings::Set("app.channel", "");
  EXPECT_EQ(KSDK::ChannelName(), "GooglePlay");
  Settings::Set("app.channel", "TapTap");
  EXPECT_EQ(K_SDK::KSDKSetting::GetChannelName(true), "TapTap");
}

TEST(KSDKTest, OnlyAndroidAsksThePhone) {
  const auto phone = MakeShared<Phone>();
  AndroidJavaClassMgr::nativeCalls = phone;
  PlatformBridge::Install(AndroidJavaClassMgr::Instance());
  // The phone is already installed but would answer true, so false and 100 show that a desktop
  // uses its own fixed answers.
  EXPECT_FALSE(Tools::isAppInstalled("an.app"));
  EXPECT_EQ(Tools::GetDiskFreeSpace(), 100);

  K_SDK::Platform::IsAndroid = true;
  EXPECT_TRUE(Tools::isAppInstalled("an.app"));
  EXPECT_FALSE(Tools::isAppInstalled(""));
  for (int i = 0; i < 2; ++i) PlatformBridge::Current().GetInternalPath();
  int answer = 0;
  Tools::ShowNativeAlert(
      "title", "text", "yes", "no", [&] { answer = 1; }, [&] { answer = 2; });
  KSDK::Instance()->AlertCallBack("2");
  EXPECT_EQ(answer, 2);
  // The whole list is compared, so it also shows what did not reach the phone: the desktop calls
  // made before, and the second request for the path, which is answered from the first.
  EXPECT_EQ(phone->calls, (std::vector<std::string>{"isAppInstalled", "GetInternalPath", "ShowAlert"}));
}

TEST(KSDKTest, AnAdNetworkWithoutSettingsRaisesAnAlert) {
  const CapturedLog log;
  EXPECT_FALSE(AdBase::GetConfig<K_SDK::KSDKSetting>("Nowhere"));
  EXPECT_TRUE(log.Contains("没找到广告配置文件"));
  Settings::Set("app.channel", "IOS");
  // The setting is built anew after the channel changes, and the same request then raises a
  // different alert.
  K_SDK::KSDKSetting::Create(true);
  EXPECT_FALSE(AdBase::GetConfig<K_SDK::KSDKSetting>("Nowhere"));
  EXPECT_TRUE(log.Contains("渠道选择错误"));
}

// The phone's advertising id is kept for the attribution partners, who hear of it on the SDK's hub.
TEST(KSDKTest, TheAdvertisingIdIsLoggedKeptAndAnnounced) {
  Log::SetForceOpenLog(true);
  const CapturedLog log;
  std::string heard;
  const auto ear = MakeShared<Object>();
  EventCenter::AddEvent(ear, EventCenterName::IDFA,
                        [&](const std::any& id) { heard = std::any_cast<std::string>(id); });
  KSDK::Instance()->IdafCallBack("6D92078A-8246-4BA4-AE5B-76104861E7DC");
  EXPECT_TRUE(log.Contains("==IOS IDFA:6D92078A-8246-4BA4-AE5B-76104861E7DC"));
  EXPECT_EQ(Tools::IOSADFA, "6D92078A-8246-4BA4-AE5B-76104861E7DC");
  EXPECT_EQ(heard, Tools::IOSADFA);
  Log::SetForceOpenLog(false);
}

TEST(KSDKTest, TheEditionStartsAsTheServersOwnAndSettingItIsLogged) {
  // Read before anything sets it, because the edition is static and the call below replaces it.
  EXPECT_EQ(K_SDK::Platform::Edition(), K_SDK::PlatformEnum::SVR);
  Log::SetForceOpenLog(true);
  const CapturedLog log;
  K_SDK::Platform::SetEdition(K_SDK::PlatformEnum::IOS_GP);
  EXPECT_EQ(K_SDK::Platform::Edition(), K_SDK::PlatformEnum::IOS_GP);
  EXPECT_TRUE(log.Contains("==设置PlatformEnum:IOS_GP"));
  Log::SetForceOpenLog(false);
}

TEST(KSDKTest, ExitingEndsTheMainLoopOnADesktop) {
  AndroidJavaClassMgr::Instance()->ExitGame();
  EXPECT_EQ(Host::ExitCode(), 0);
}

}  // namespace
