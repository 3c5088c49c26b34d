/*
 * Starts the platform services once, then relays between them and the game. Init sets up delayed
 * calls, the network flag, the clock, analytics and ads in that order, and afterwards adds the ad
 * log listeners. A routine started on the first frame keeps the network flag fresh. Messages from
 * the device leave through stored callbacks, a preference or an event.
 */
#include "platform/sdk/KSDK.h"

#include "core/DelayCallAction.h"
#include "core/GetServerTime.h"
#include "core/JsonUtil.h"
#include "core/Log.h"
#include "core/Settings.h"
#include "core/SystemLanguage.h"
#include "core/events/EventCenter.h"
#include "core/storage/ZipHelper.h"
#include "core/time/TimeMgr.h"
#include "engine/input/Input.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/AnalyzeInit.h"
#include "platform/model/PlatformServices.h"
#include "platform/sdk/AndroidJavaClassMgr.h"

REGISTER(KSDK)

namespace {

constexpr float kCrashCatcherDelay = 0.5f, kNetworkCheckSeconds = 3;

K_SDK::KSDKSetting LoadSetting() {
  K_SDK::KSDKSetting setting;
  const TextAsset resource = Content::LoadResource<TextAsset>("KSDK/KSDKSetting");
  // A missing resource keeps the defaults without a word. A malformed one is logged and the whole
  // setting is reset, so that no half-read fields remain.
  if (resource && !JsonUtil::Read(resource.Text(), ValueOf(setting))) {
    Log::w("----------Resources/KSDK/KSDKSetting.json 配置文件错误!----------");
    setting = {};
  }
  if (setting.channelName.empty()) setting.channelName = Settings::Get("app.channel");
  if (setting.channelName.empty()) setting.channelName = "GooglePlay";
  return setting;
}

EventCenter::Handler LogAdStart(std::string prefix) {
  // The prefix is captured by value because the handler outlives this call. The event has to carry
  // a std::string, or any_cast throws.
  return [prefix](const std::any& network) { Log::i(prefix + std::any_cast<std::string>(network) + " 广告"); };
}

void ShowWebPage(const std::string& url) { KSDK::Instance()->ShowWeb(url); }
// The comma expression installs the hook while the constant is being initialised; the constant
// itself is just true.
const bool kWebPagesHooked = (PlatformServices::showWeb = &ShowWebPage, true);

}  // namespace

const K_SDK::KSDKSetting& K_SDK::KSDKSetting::Create(bool reload) {
  static KSDKSetting m_channel = LoadSetting();
  // A reload assigns to the same object, so references handed out earlier see the new values.
  if (reload) m_channel = LoadSetting();
  return m_channel;
}

int KSDK::GetNowLanguage() {
  constexpr int kChinese = 1, kOther = 2, kJapanese = 6;
  const std::string language = SystemLanguageName();
  // A prefix test, so "ChineseSimplified" gives 1 as well; Japanese has to match as a whole.
  if (language.starts_with("Chinese")) return kChinese;
  return language == "Japanese" ? kJapanese : kOther;
}

void KSDK::Init() {
  // The flag is set before any work is done, so a call made from within the start-up returns here
  // too.
  if (std::exchange(IsSdkInit, true)) return;
  Log::i("==KSDK init1");
  DelayCallAction::Create();
  CheckAndShowNetworkError();
  GetServerTime::DataStandardTime();
  AnalyzeInit::Init();
  AdManager::Create();
  TimeMgr::Instance();

  Log::i(fmt::format("====渠道: {} --渠道ID:{}", Tools::GetChannelStr(), static_cast<int>(Tools::GetChannelID())));
  Log::w(fmt::format("====版本:{}_{}", Tools::GetAppVersion(), Tools::GetAppVersionCode()));
  EventCenter::AddEvent(this, EventCenterName::PlayVideoName, LogAdStart("KSDK====播放激励 "));
  EventCenter::AddEvent(this, EventCenterName::PlayInterstitialName, LogAdStart("KSDK====播放插页 "));
  DelayCallAction::Instance()->DelayAcrossRestarts(kCrashCatcherDelay, &Tools::InitSelfCrash);
}

void KSDK::CheckAndShowNetworkError() { GetServerTime::HaveNetWork = PlatformBridge::Current().IsNetworkReachable(); }

Routine KSDK::WatchNetwork() {
  while (true) {
    // Waits before it checks, so the first check here comes 3 seconds after the routine starts;
    // Init makes one of its own at once.
    co_await WaitSeconds(kNetworkCheckSeconds);
    CheckAndShowNetworkError();
  }
}

void KSDK::FrameTick() {
  if (Input::BackPressed()) ExitGame();
}

void KSDK::ShowWeb(const std::string& url) { AndroidJavaClassMgr::Instance()->ShowPrivacyWeb(url); }

void KSDK::UnZip(const std::string& path, const std::string& destination, Action<bool, std::string> onUnZipCallBack) {
  // Kept in the member too, so that the device's UnZipCallBack message reaches the same callback.
  // A later UnZip replaces it.
  OnUnZipCallBack = std::move(onUnZipCallBack);
  ZipHelper::AsyncUnZip(path, destination, OnUnZipCallBack);
}

void KSDK::ExitGame() { AdManager::Instance()->ExitGame(); }

void KSDK::PrivacyCall(const std::string&) {
  Log::i("=====同意了隐私协议========");
  // Runs before the preference is written, so code in the callback can't yet rely on GamePrivacyOk
  // from this consent.
  OnPrivacyCall();
  Preferences::SetInt("GamePrivacyOk", 1);
}

void KSDK::IdafCallBack(const std::string& id) {
  Log::i("==IOS IDFA:" + id);
  // Stored before the event goes out, so that listeners can already read it from Tools.
  Tools::IOSADFA = id;
  EventCenter::SendEvent(EventCenterName::IDFA, id);
}
