/*
 * Passes events and user properties on to the gameplay service once Init has opened the way. Init
 * picks the app ids by the kind of build, configures and starts the service, identifies the player
 * by device id and sends the launch properties. The reporting methods test m_IsInit first and drop
 * their input while it is false. DynamicProp is handed over as a function, so its values are read
 * when the service asks.
 */
#include "platform/analytics/ThinkingAnalyticsBridge.h"

#include "core/BuildSetting.h"
#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "core/Settings.h"
#include "core/Tools.h"
#include "data/GameDataMgr.h"
#include "data/goods/InBagItemUserData.h"
#include "data/player/PlayerUserData.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/TALvUserData.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/MStatistics.h"
#include "tourguides/model/TGUserData.h"
#include "worldmap/model/RouteUserData.h"

namespace {

constexpr const char* kTag = "ThinkingAnalyticsBridge";

// Reported key and goods id. MStatistics refreshes the super properties when one of these goods
// changes.
constexpr std::pair<const char*, const char*> kReportedGoods[] = {
    {"money", GoodsID::ID_Money},         {"diamond", GoodsID::ID_Diamond},
    {"expbook", GoodsID::ID_TGEXP},       {"contract", GoodsID::ID_Contract},
    {"flyer_count", GoodsID::ID_Leaflet}, {"explore_count", GoodsID::ID_ExplorePower}};

IAnalyticsService& GameplayService() { return *AnalyticsServices::gameplay; }

}  // namespace

std::string ThinkingAnalyticsBridge::Channel() {
  const std::string custom = BuildCusArgsTools::GetCusChannel();
  return custom.empty() ? Tools::GetChannelStr() : custom;
}

AnalyticsProperties ThinkingAnalyticsBridge::DynamicProp() {
  const bool isLoaded = GameDataMgr::Instance()->IsInitUserData;
  // The text "Null" stands in until the saves are loaded; a loaded player with an empty name gets
  // no role_name at all.
  const std::string name = isLoaded ? GameDataMgr::_PlayerUserData()->travelAgencyName() : "Null";

  AnalyticsProperties properties{{"channel", Channel()}};
  if (!name.empty()) properties["role_name"] = name;
  // Before loading, the numbers go out as 0 instead of being left out, so their keys are present
  // in either state.
  properties["travel_level"] = isLoaded ? GameDataMgr::_TALvUserData()->lv() : 0;
  for (const auto& [key, goodsId] : kReportedGoods) {
    properties[key] = isLoaded ? GameDataMgr::_InBagItemUserData()->GetAmountById(goodsId) : 0;
  }
  properties["store_score"] = isLoaded ? GameDataMgr::_AffectUserData()->mainTAScore() : 0;
  properties["route_score"] = isLoaded ? GameDataMgr::_RouteUserData()->GetCurTotalSpotScoreValue() : 0;
  properties["guide_score"] = isLoaded ? GameDataMgr::_TGUserData()->GetTotalTGScore() : 0;
  return properties;
}

void ThinkingAnalyticsBridge::Init() {
  // The flag goes up before the work, because the three property calls at the end pass through
  // CheckIsInit and would otherwise be dropped. A second call leaves here.
  if (std::exchange(m_IsInit, true)) return;
  // A development build keeps out of the players' figures.
  const std::vector<std::string> appIds =
      Settings::GetList(Tools::IsDev() ? "analytics.debugAppIds" : "analytics.appIds");
  if (appIds.empty()) return Log::e(kTag, "初始化失败,没有上报实例成功初始化");
  GameplayService().Configure(ToInt(Settings::Get("analytics.autoTrackType")),
                              ToInt(Settings::Get("analytics.networkType")));
  for (const std::string& appId : appIds) GameplayService().Start(appId, Settings::Get("analytics.host"));

  Log::i(kTag, "初始化成功DeviceID:" + Tools::GetDeviceID());
  GameplayService().Identify(Tools::GetDeviceID());
  UpdateDynamicSuperProperties();
  MStatistics::UserSetOnceOnAppLaunch();
  MStatistics::UserSetOnAppLaunch();
}

bool ThinkingAnalyticsBridge::CheckIsInit(bool isShowLog) const {
  if (!m_IsInit && isShowLog) Log::i(kTag, "请先初始化");
  return m_IsInit;
}

void ThinkingAnalyticsBridge::OnEvent(const std::string& actionId, const AnalyticsProperties& parameters) {
  if (CheckIsInit()) GameplayService().Track(actionId, parameters);
}

void ThinkingAnalyticsBridge::UserSet(const AnalyticsProperties& properties) {
  if (CheckIsInit()) GameplayService().SetUserProperties(properties, false);
}

void ThinkingAnalyticsBridge::UserSetOnce(const AnalyticsProperties& properties) {
  if (CheckIsInit()) GameplayService().SetUserProperties(properties, true);
}

void ThinkingAnalyticsBridge::UpdateDynamicSuperProperties() {
  // Hands over the function, not its result: when money falls from 100 to 80, the next event
  // carries 80 without a new call here.
  if (CheckIsInit()) GameplayService().SetSuperProperties(&DynamicProp);
}
