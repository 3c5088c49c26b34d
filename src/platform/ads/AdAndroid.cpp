/*
 * Translates ad calls into method names of a Java class and calls them through
 * AndroidJavaClassMgr. Init runs that class's own init before it hands out the worker.
 */
#include "platform/ads/AdAndroid.h"

#include "platform/sdk/AndroidJavaClassMgr.h"

namespace {

struct Methods {
  std::string isReady, show, hide;
};

// Formats without a hide name leave it empty, and Call skips an empty name, so hiding a reward ad
// does nothing. Each format needs a row, because at() throws on a missing one.
const std::map<AdFormat, Methods> kMethods = {
    {AdFormat::Reward, {"isRewardVideoReady", "showRewardVideo"}},
    {AdFormat::Interstitial, {"isInterstitialReady", "showInterteristal"}},
    {AdFormat::FullScreenVideo, {"isFullScreenVideoReady", "showFullScreenVideo"}},
    {AdFormat::Banner, {"isBannerReady", "showBanner", "hideBanner"}},
    {AdFormat::Cube, {"isCubeReady", "showCube", "hideCube"}},
    {AdFormat::ExpressFeed, {"isExpressFeedReady", "showExpressFeedAd", "hideExpressFeedAd"}}};

}  // namespace

Shared<AdAndroid> AdAndroid::Init(const std::string& jsonConfig, const std::string& androidJavaClass) {
  if (!AndroidJavaClassMgr::IsOnAndroid()) return nullptr;
  // The reply to init is not used; IsReady tells later whether an ad can be shown.
  Guarded(androidJavaClass, [&] { AndroidJavaClassMgr::CallNative(androidJavaClass, "init", {jsonConfig}); });
  return MakeShared<AdAndroid>(androidJavaClass);
}

// Replies are strings, and anything but exactly "true" counts as not ready.
bool AdAndroid::IsReady(AdFormat format) { return Call(kMethods.at(format).isReady) == "true"; }
void AdAndroid::Show(AdFormat format) { Call(kMethods.at(format).show); }
void AdAndroid::Hide(AdFormat format) { Call(kMethods.at(format).hide); }

std::string AdAndroid::Call(const std::string& method) const {
  return method.empty() ? "" : AndroidJavaClassMgr::CallNative(m_Class, method);
}
