/*
 * Picks an ad network for each request and passes the ad to its adapter. ReadyNetworks gathers the
 * candidates, then Show settles on one: the network asked for, a weighted draw by ChooseByWeight,
 * or the first ready one in PreferenceOrder. The draw keeps its run of repeats in lookCount and
 * lookInterstitialCount. ShowThrough stores lastPlayTime, which ReadyNetworks reads to space
 * interstitials.
 */
#include "platform/ads/AdCtr.h"

#include "core/Collections.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "core/events/EventCenter.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdRandomCtr.h"
#include "platform/analytics/AttributionAdapters.h"

namespace K_SDK {

namespace {

using enum ADTYPE;

constexpr int kSecondsBetweenInterstitials = 6;

bool MeansAny(ADTYPE adtype) { return adtype == A_Auto || adtype == A_Config; }

const char* ReadyLog(AdFormat format) {
  switch (format) {
    case AdFormat::Reward:
      return "======准备好了的激励广告======:";
    case AdFormat::Banner:
      return "======准备好了的Banner广告======:";
    case AdFormat::Cube:
      return "======准备好了的 中间方形 Banner广告======:";
    case AdFormat::ExpressFeed:
      return "======准备好了的 信息流广告======:";
    default:
      return "======准备好了的插页广告======:";
  }
}

const char* BannerName(AdFormat format) {
  if (format == AdFormat::Cube) return "中间方形 Banner";
  return format == AdFormat::ExpressFeed ? "信息流广告" : "Banner";
}

std::vector<ADTYPE> Favourites(AdFormat format) {
  const bool isChinese = Tools::IsChinese();
  if (format == AdFormat::Reward && isChinese) return {A_TTAd, A_GDT, A_Admob, A_EngineAd, A_VungleAd};
  if (format == AdFormat::Reward) return {A_Admob, A_FaceBook, A_EngineAd, A_MTGAD, A_VungleAd};
  if (isChinese) return {A_TTAd, A_Admob, A_GDT, A_EngineAd, A_VungleAd};
  return {A_Admob, A_GDT, A_TTAd, A_EngineAd, A_VungleAd};
}

// Serves the replacement draw alone; the main draw takes its weights from AdWeights.
int GetAdLoacWeight(ADTYPE network) {
  if (network == A_Admob) return 50;
  return network == A_TTAd || network == A_GDT ? 30 : 10;
}

// Another ready network than the one that has had its turns.
ADTYPE DrawReplacement(ADTYPE excluded, const std::vector<ADTYPE>& ready) {
  std::vector<ItemRandomObject> others;
  for (const ADTYPE network : ready) {
    if (network != excluded) others.push_back({network, GetAdLoacWeight(network)});
  }
  // A_Auto tells the caller that no other network is ready.
  return others.empty() ? A_Auto : AdRandomCtr::GetItemRandom3(others).adtype;
}

}  // namespace

void AdCtr::RegisterAd(const Shared<AdBase>& adapter) {
  // try_emplace leaves an existing adapter in place, so the first one registered stays.
  if (adapter && !m_AdDic.try_emplace(adapter->adType, adapter).second) {
    Log::w("==  已经创建过了:" + ToText(adapter->adType));
  }
}

void AdCtr::Init() {
  CreateAdNetworks(m_AdDic);
  GDTActionTrackAdapter::Init();
  BDTrackAdapter::Init();
  std::string names;
  for (const auto& [network, adapter] : m_AdDic) {
    adapter->RegisterInit();
    names += ToText(network) + "  ";
  }
  Log::i("===使用了的广告:" + names);
}

void AdCtr::Update() {
  for (const auto& [network, adapter] : m_AdDic) adapter->Update();
}

void AdCtr::OnExitGame() {
  for (const auto& [network, adapter] : m_AdDic) adapter->OnExitGame();
}

void AdCtr::Hide(AdFormat format) {
  // Goes to every adapter, since nothing here records which one is showing.
  for (const auto& [network, adapter] : m_AdDic) adapter->Hide(format);
}

std::vector<ADTYPE> AdCtr::ReadyNetworks(AdFormat format) {
  const bool isInterstitial = format == AdFormat::Interstitial;
  // 4 seconds after the last interstitial the list is empty, so IsReady says no and Show does
  // nothing; from 6 seconds on the networks are asked again.
  if (isInterstitial && Tools::GetNowTimeStamp() - lastPlayTime < kSecondsBetweenInterstitials) return {};
  std::vector<ADTYPE> ready;
  for (const auto& [network, adapter] : m_AdDic) {
    // A ready full-screen video is enough, and then the interstitial is not asked about, which
    // matters because asking may set off loading.
    if ((isInterstitial && adapter->IsReady(AdFormat::FullScreenVideo)) || adapter->IsReady(format))
      ready.push_back(network);
  }
  return ready;
}

bool AdCtr::IsReady(AdFormat format, ADTYPE adtype) {
  const std::vector<ADTYPE> ready = ReadyNetworks(format);
  if (MeansAny(adtype) ? ready.empty() : !Contains(ready, adtype)) return false;
  std::string names;
  for (const ADTYPE network : ready) names += ToText(network) + ",";
  Log::i(ReadyLog(format) + names);
  return true;
}

void AdCtr::Show(AdFormat format, ADTYPE adtype) {
  const std::vector<ADTYPE> ready = ReadyNetworks(format);
  if (ready.empty()) return;
  if (adtype == A_Config && (format == AdFormat::Reward || format == AdFormat::Interstitial)) {
    adtype = ChooseByWeight(format, ready);
    Log::i((format == AdFormat::Reward ? "   即将播放广告: " : "   即将播放插页广告: ") + ToText(adtype));
    // The draw named no network: the first ready one takes the reward ad, while an interstitial
    // goes on to the preference order below.
    if (format == AdFormat::Reward && MeansAny(adtype)) adtype = ready.front();
  }
  if (MeansAny(adtype) || !Contains(ready, adtype)) {
    const std::vector<ADTYPE> order = PreferenceOrder(format);
    // The search finds a match, because ready is not empty here and each network in it is
    // registered, hence part of the order.
    adtype = *std::ranges::find_first_of(order, ready);
  }
  ShowThrough(*m_AdDic.at(adtype), format);
}

// Every registered network is in it.
std::vector<ADTYPE> AdCtr::PreferenceOrder(AdFormat format) const {
  const bool isBanner = format != AdFormat::Reward && format != AdFormat::Interstitial;
  std::vector<ADTYPE> order = isBanner ? std::vector<ADTYPE>() : Favourites(format);
  for (const auto& [network, adapter] : m_AdDic) {
    if (!Contains(order, network)) order.push_back(network);
  }
  if (isBanner) return Tools::RandomSortList(order);
  // After two weighted draws in a row for A_TTAd, the order A_TTAd, A_GDT, A_Admob becomes A_GDT,
  // A_Admob, A_TTAd. It is moved back rather than removed, so it still serves when nothing else is
  // ready.
  if (format == AdFormat::Reward && lookCount.count > 1) {
    std::ranges::stable_partition(order, [this](ADTYPE network) { return network != lookCount.type; });
  }
  return order;
}

ADTYPE AdCtr::ChooseByWeight(AdFormat format, const std::vector<ADTYPE>& ready) {
  const bool isReward = format == AdFormat::Reward;
  const AdWeights& weights = isReward ? AdRandomCtr::reward : AdRandomCtr::interstitial;
  LookCount& run = isReward ? lookCount : lookInterstitialCount;

  Log::i(fmt::format("======{}{} 随机=======", isReward ? "" : "插页 ", Tools::IsChinese() ? "CN" : "Other"));
  std::vector<ItemRandomObject> candidates = weights.Candidates();
  // Entries that stand for any network stay in, and drawing one leaves the choice to Show.
  std::erase_if(candidates, [&](const auto& each) { return !MeansAny(each.adtype) && !Contains(ready, each.adtype); });
  if (candidates.empty()) return A_Auto;

  const ADTYPE drawn = AdRandomCtr::GetItemRandom3(candidates).adtype;
  // With a oneAdPlayMaxCount of 2, the third draw of the same network makes the count 3, so a
  // replacement is drawn and the run starts over from 0.
  run = {drawn, drawn == run.type ? run.count + 1 : 1};
  ADTYPE chosen = drawn;
  if (run.count > weights.oneAdPlayMaxCount) {
    chosen = DrawReplacement(drawn, ready);
    run = {};
  }
  const char* kind = isReward ? "  观看广告类型:" : "  插页广告类型:";
  Log::i(fmt::format("随机命中:{}{}{} 播放次数: {}", ToText(drawn), kind, ToText(chosen), run.count));
  return chosen;
}

void AdCtr::ShowThrough(AdBase& adapter, AdFormat format) {
  // Worked out before the format can change to FullScreenVideo, which this test doesn't cover;
  // computed later it would be false and PlayAd wouldn't be sent.
  const bool takesTheScreen = format == AdFormat::Reward || format == AdFormat::Interstitial;
  if (format == AdFormat::Interstitial) {
    lastPlayTime = Tools::GetNowTimeStamp();
    if (adapter.IsReady(AdFormat::FullScreenVideo)) format = AdFormat::FullScreenVideo;
  }
  if (!takesTheScreen) Log::i("======显示 " + ToText(adapter.adType) + " " + BannerName(format));
  adapter.Show(format);
  if (takesTheScreen) EventCenter::SendEvent(EventCenterName::PlayAd);
}

}  // namespace K_SDK
