/*
 * Decides at startup which reporting services run. AnalyzeInit::Init starts diagnostics if the
 * player is known, lets UmengInit and BeaconAction speak up about their settings, and starts crash
 * reports last. Each config is loaded on first use and shared from then on. RangersAppLog stands
 * apart and passes its calls to a Java class.
 */
#include "platform/analytics/AnalyzeInit.h"

#include "core/Log.h"
#include "platform/analytics/AnalyticsGA.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/sdk/AndroidJavaClassMgr.h"
#include "platform/sdk/ChannelAssets.h"
#include "platform/sdk/KSDK.h"

REGISTER(RangersAppLog)

namespace {

bool CheckUnset(const std::string& ids, const std::string& alert) {
  if (!ids.empty()) AlertDeveloper(alert);
  return ids.empty();
}

void WarnOfSkipped(const std::string& service) {
  Log::w("渠道 [" + KSDK::ChannelName() + "] ===" + service + " 未配置跳过加载");
}

}  // namespace

Shared<AnalyzeAsset> AnalyzeAsset::GetConfig() {
  static Shared<AnalyzeAsset> m_config;
  // Only a loaded asset is kept: while the result is null, the next call tries to load again.
  if (!m_config) m_config = LoadChannelAsset<AnalyzeAsset>("AnalyzeAsset");
  return m_config;
}

bool AnalyzeAsset::CheckUmeng() const { return CheckUnset(UmengAppKey, "你配置了友盟统计ID,但是你没有使用宏定义"); }

bool AnalyzeAsset::CheckGDTAction() const {
  // Joined, so that either one alone sets off the alert.
  return CheckUnset(GDTActionAppID + GDTActionSecretKey, "你配置 [广点通] 归因ID,但是你没有使用[宏定义]");
}

bool AnalyzeAsset::CheckBDAction() const {
  return CheckUnset(BDActionAppID + BDActionAppName, "你配置 [数说] 归因[ID],但是你没有使用[宏定义]");
}

Shared<BeaconAsset> BeaconAsset::GetConfig() {
  static Shared<BeaconAsset> m_config;
  if (!m_config) m_config = LoadChannelAsset<BeaconAsset>("BeaconAsset");
  return m_config;
}

bool BeaconAsset::CheckBeacon() const { return CheckUnset(AppKey, "你配置了[腾讯灯塔]ID,但是你没有使用宏定义"); }

void UmengInit::Init() {
  const Shared<AnalyzeAsset> config = AnalyzeAsset::GetConfig();
  if (config && config->CheckUmeng()) WarnOfSkipped("AnalyzeAsset 中未发现 [友盟]");
}

void BeaconAction::Init() {
  const Shared<BeaconAsset> config = BeaconAsset::GetConfig();
  if (!config || !config->CheckBeacon()) return;
  config->Version = Tools::GetAppVersion();
  WarnOfSkipped("未发现 [腾讯灯塔统计]");
}

void AnalyzeInit::Init() {
  // The key is the one AuthData writes on verification. A player without it gets the service
  // later, from AuthData::SaveAuthentication.
  if (Preferences::HasKey("AuthenticationSuc") || Tools::IsGooglePlayOrIOS()) TalkingDataInit::Init();
  UmengInit::Init();
  BeaconAction::Init();
  const Shared<AnalyzeAsset> config = AnalyzeAsset::GetConfig();
  if (!config) return;
  // Leaves before the crash service starts, so a development build sends no crash reports.
  if (Tools::IsDev()) return Log::w("Dev模式不初始化Bugly");
  AnalyticsServices::crashes->Start(config->BuglyAppID, "");
}

void RangersAppLog::Call(const std::string& method) {
  AndroidJavaClassMgr::CallNative("com.bytedance.ad.sdk.mediation.RangersAppLog", method);
}
