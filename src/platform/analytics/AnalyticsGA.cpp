/*
 * Sends analytics events to the diagnostics service, and those of OnEvent and Event also to the
 * receivers in regList. Page views and levels go to the service alone. Code that uses
 * AnalyticsHook reaches OnEvent through a pointer set while statics are initialized.
 * TalkingDataInit starts the service with the app id and channel from the settings.
 */
#include "platform/analytics/AnalyticsGA.h"

#include "core/AnalyticsHook.h"
#include "core/Log.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/AnalyzeInit.h"
#include "platform/sdk/KSDK.h"

namespace {

IAnalyticsService& Service() { return *AnalyticsServices::diagnostics; }

// OnEvent is overloaded, and the pointer's type picks the version with parameters.
void (*const kReport)(const std::string&, const AnalyticsProperties&) = &AnalyticsGA::OnEvent;
// The assignment inside the comma expression is what matters; kHooked merely gives it a place to
// run.
const bool kHooked = (AnalyticsHook::onEvent = kReport, true);

std::string ReportedChannel(const AnalyzeAsset& config) {
  // A configured channel wins. Next comes the store's own, and KSDK's name steps in for C_Other
  // and C_None.
  if (!config.TalkingDataChannel.empty()) return config.TalkingDataChannel;
  const ChannelID store = Tools::GetChannelID();
  return store == ChannelID::C_Other || store == ChannelID::C_None ? KSDK::ChannelName() : Tools::GetChannelStr();
}

}  // namespace

void AnalyticsGA::OnEvent(const std::string& actionId, const AnalyticsProperties& parameters) {
  Service().Track(actionId, parameters);
  for (const auto& receiver : regList) receiver->OnEvent(actionId, parameters);
}

void AnalyticsGA::OnEvent(const std::string& eventId) {
  // The service gets the event once, while a receiver hears it through two overloads: with empty
  // parameters, then with the id alone.
  OnEvent(eventId, {});
  for (const auto& receiver : regList) receiver->OnEvent(eventId);
}

void AnalyticsGA::Event(const std::string& eventId, const std::string& value) {
  OnEvent(eventId, {{"触发条件", value}});
  for (const auto& receiver : regList) receiver->OnEvent(eventId, value);
}

void AnalyticsGA::SetLevel(int level) {
  constexpr const char* kHighestLevel = "talkingdatalevel";
  // Only a new highest level is reported: with 5 stored, another 5 is skipped, and 6 is sent and
  // stored.
  if (Preferences::GetInt(kHighestLevel) >= level) return Log::i("当前统计等级小于旧等级,放弃上报");
  Service().Track("等级", {{"Level", level}});
  Preferences::SetInt(kHighestLevel, level);
}

void AnalyticsGA::OnPageBegin(const std::string& pageName) { Service().Track("page_begin", {{"page", pageName}}); }
void AnalyticsGA::OnPageEnd(const std::string& pageName) { Service().Track("page_end", {{"page", pageName}}); }

void TalkingDataInit::Init() {
  static bool hasRun = false;
  // The flag is set before the settings are read, so a call that finds none also uses up the
  // single run.
  if (std::exchange(hasRun, true)) return;
  const Shared<AnalyzeAsset> config = AnalyzeAsset::GetConfig();
  if (!config || config->TalkingDataAppId.empty()) {
    return Log::w("渠道 [" + KSDK::ChannelName() + "] ===AnalyzeAsset 中未发现 TalkingData 未配置跳过加载");
  }
  const std::string channel = ReportedChannel(*config);
  Log::i("==[TalkingData]==:  Init appID:" + config->TalkingDataAppId + "     Channel:" + channel);
  Service().Start(config->TalkingDataAppId, channel);
}
