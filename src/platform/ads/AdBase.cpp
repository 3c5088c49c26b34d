/*
 * Checks the ground for a network's adapter and its settings, and passes calls on to m_IAd once
 * there is one. Show also announces reward and interstitial ads on the EventCenter.
 */
#include "platform/ads/AdBase.h"

#include "core/Log.h"
#include "core/MString.h"
#include "core/events/EventCenter.h"
#include "platform/sdk/KSDK.h"

bool AdBase::CheckIsNew(ADTYPE adType, const AdMap& adapters) {
  if (adapters.contains(adType)) Log::w("== 已经创建过了:" + ToText(adType));
  return !adapters.contains(adType);
}

bool AdBase::CheckHasConfig(const std::string& assetName) {
  const std::string path = ChannelAssetPath(assetName);
  if (KSDK::ChannelName() == "IOS") {
    AlertDeveloper("渠道选择错误,当前为安卓渠道,但是你选择的是IOS渠道配置");
    return false;
  }
  // Loaded here only to learn whether the asset exists; GetConfig then loads it as its own type.
  if (Content::LoadResource<TextAsset>(path)) return true;
  AlertDeveloper("没找到广告配置文件: Resources/" + path);
  return false;
}

void AdBase::CheckID(ADTYPE adType, const std::vector<std::string>& ids) {
  // One alert covers the network, however many ids are empty.
  if (std::ranges::count(ids, "") > 0) AlertDeveloper("未配置 " + ToText(adType) + " 相关ID");
}

void AdBase::Show(AdFormat format) {
  if (!m_IAd) return;
  const std::string network = EnumName(adType);
  // Sent before the worker shows anything; banners, cubes and feeds send no event.
  if (format == AdFormat::Reward) EventCenter::SendEvent(EventCenterName::PlayVideoName, network);
  if (format == AdFormat::Interstitial || format == AdFormat::FullScreenVideo) {
    EventCenter::SendEvent(EventCenterName::PlayInterstitialName, network);
  }
  m_IAd->Show(format);
}

void AdBase::Hide(AdFormat format) {
  if (m_IAd) m_IAd->Hide(format);
}

void AdBase::OnExitGame() {
  if (m_IAd) m_IAd->OnExitGame();
}
