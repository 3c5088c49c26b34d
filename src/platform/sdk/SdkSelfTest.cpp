/*
 * Fills a debug panel with buttons that call the ad, attribution, notification and web page
 * services. ShowPanel creates the panel and leaves the rest to its init action, which first runs
 * Start and then adds the buttons. Start keeps the status text that Say writes to, so handlers and
 * listeners can report on the panel.
 */
#include "platform/sdk/SdkSelfTest.h"

#include "core/Log.h"
#include "core/MString.h"
#include "core/events/EventCenter.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/AttributionAdapters.h"
#include "platform/model/MLocalNotificationMgr.h"
#include "platform/sdk/KSDK.h"
#include "platform/sdk/KorvaneDebugPanel.h"
#include "platform/sdk/PrivacyData.h"

namespace K_SDK::Test {

namespace {

using GDT = GDTActionTrackAdapter;
using BD = BDTrackAdapter;

constexpr char kSample[] = "test";
// Has to agree with Btn_GDTActionTrack: cases 0 to 12, and the default as number 13, make 14
// buttons, "GDT 0" to "GDT 13". A case added without raising this gets no button of its own.
constexpr int kGDTActions = 14;

// Shared by handlers that are plain functions and so can't carry the panel's text themselves. Each
// Start replaces it.
Ref<Text> g_Status;

void Say(const std::string& text) {
  // Before Start has run there is no text, and the message is dropped.
  if (g_Status) g_Status->SetText(text);
}

Ref<AdManager> Ads() { return AdManager::Instance(); }

void Btn_HideBanner() {
  Ads()->HideBannerAd();
  Say("隐藏底部广告");
}

void Btn_ShowInter() {
  if (!Ads()->IsInterAdOk()) return Log::i("插页广告未准备好");
  Ads()->ShowInterstitialAd();
}

void Btn_ShowRewardAd() {
  if (!Ads()->IsRewardAdOk()) return;
  Ads()->ShowRewardAdConfig([](bool wasWatched) {
    // An ad that was not watched to its reward writes nothing here; the closing message comes from
    // the OnRewardClose listener added in Start.
    if (wasWatched) Say("服务器配置广告->发放了奖励");
  });
}

void Btn_VungleRewardAd() {
  // The check and the show name the same ad type, so another network being ready does not let this
  // button through.
  if (Ads()->IsRewardAdOk(ADTYPE::A_VungleAd)) Ads()->ShowRewardAd({}, ADTYPE::A_VungleAd);
}

void Btn_GDTActionTrack(int index) {
  switch (index) {
    case 0:
      return GDT::Init();
    case 1:
      return GDT::initGDTAction(kSample, kSample, kSample, true);
    case 2:
      return GDT::registerEventByMethod(kSample);
    case 3:
      return GDT::loginEventByMethod(kSample);
    case 4:
      return GDT::reportBindSocialAccountEventByMethod(kSample);
    case 5:
      return GDT::reportFinishQuestActionWithQuestID(kSample);
    case 6:
      return GDT::reportCreateRoleActionWithRole(kSample);
    case 7:
      return GDT::reportUpgradeLevelActionWithLevel(1);
    case 8:
      return GDT::reportViewContentActionWithContentType(kSample);
    case 9:
      return GDT::reportAddingToCartActionWithContentType(kSample);
    case 10:
      return GDT::reportCheckoutActionWithContentType(kSample);
    case 11:
      return GDT::reportPurchaseActionWithContentType(kSample);
    case 12:
      return GDT::reportAddPaymentChannelActionWithChannel(kSample);
    // Serves 13, the last button, and sends two reports: a rating and a share.
    default:
      GDT::reportRateActionWithRate(5);
      return GDT::reportShareActionWithChannel(kSample);
  }
}

// Function addresses and lambdas without captures both convert to a plain function pointer, which
// lets the table be constexpr; a lambda that captures does not fit. Names have to differ, or
// AddBtn refuses the later button.
constexpr std::pair<const char*, void (*)()> kButtons[] = {
    {"Show banner", [] { Ads()->ShowBannerAd(); }},
    {"Hide banner", &Btn_HideBanner},
    {"Interstitial", &Btn_ShowInter},
    {"Show cube", [] { Ads()->ShowClueAd(); }},
    {"Hide cube", [] { Ads()->HideClueAd(); }},
    {"Rewarded", &Btn_ShowRewardAd},
    {"Show feed", [] { Ads()->ShowExpressFeedAd(ADTYPE::A_Auto); }},
    {"Hide feed", [] { Ads()->HideExpressFeedAd(); }},
    {"Vungle", &Btn_VungleRewardAd},
    {"Web page", [] { KSDK::Instance()->ShowWeb(PrivacyConstUrl().english.privacy); }},
    {"Notices on?", [] { Say(Tools::IsNotificationOpen() ? "通知打开了" : "通知未打开"); }},
    {"Notice setup", &Tools::OpenNotificationSetting},
    {"BD login", [] { BD::loginEventByMethod(kSample); }},
    {"BD level", [] { BD::updateLevelEventWithLevel(1); }},
    {"BD quest", [] { BD::questEventWithQuestID(kSample); }},
    {"BD checkout", &BD::checkoutEvent},
    {"BD purchase", &BD::purchaseEvent},
    {"BD event", [] { BD::EventV3(kSample, {}); }},
};

}  // namespace

void Start(const Ref<Text>& status) {
  // Set before the services start, so that whatever calls Say from here on writes to this text.
  g_Status = status;
  // Only the first call starts anything, so opening the panel again just adds listeners for the
  // new status text.
  KSDK::Instance()->Init();
  Log::i("AppVersionCode:" + ToText(Tools::GetAppVersionCode()));
  // These listeners go when the status text does.
  MLocalNotificationMgr::onPlatformClick.Add(Bind(status, [](int id) { Say("这是点击通知的ID:" + ToText(id)); }));
  AdManager::OnRewardClose.Add(Bind(status, [] { Say("激励视频关闭了"); }));
  EventCenter::AddEvent(status, EventCenterName::PlayVideoName, [](const std::any& network) {
    Log::i(MString::Format("=========================播放 {0} 广告", std::any_cast<std::string>(network)));
  });
}

void ShowPanel() {
  const auto panel = KorvaneDebugPanel::ShowKorvaneDebugPanel();
  // Runs in the panel's OnFirstFrame, so it has to be set before that frame. The panel is captured
  // because this function has returned by then.
  panel->SetInitAction([panel] {
    Start(panel->statusText());
    for (const auto& [name, action] : kButtons) panel->AddBtn(name, action);
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int i = 0; i < kGDTActions; ++i) panel->AddBtn("GDT " + ToText(i), [i] { Btn_GDTActionTrack(i); });
  });
}

}  // namespace K_SDK::Test
