/*
 * Parses the ad configuration into weighted candidate lists, one set for rewarded ads and one for
 * interstitials, and draws networks from such lists. The configuration is checked as a whole
 * before any of its weights are taken over. The weights are static, so a later load replaces the
 * earlier one everywhere, while the draws work only on the list they are given.
 */
#include "platform/ads/AdRandomCtr.h"

#include "core/JsonUtil.h"
#include "core/Log.h"
#include "core/MString.h"
#include "core/Tools.h"
#include "core/net/HttpClient.h"

namespace K_SDK {

namespace {

// Makes the edge draws of GetItemRandom3, which match no entry, rare. Configured weights 1 and 3
// become 100 and 300, with edges at 0 and 100 among some 400 values; unscaled, the edges 0 and 1
// would be about half of all draws.
constexpr int kWeightScale = 100;

// Networks and their weights, paired by position.
struct AdConfigItem {
  std::vector<ADTYPE> key;
  std::vector<int> value;
  FIELDS(key, value)
};

struct AdConfigSection {
  int oneAdPlayMaxCount = 2, InterstitialAdTime = 240;
  std::optional<AdConfigItem> cn, other;
  FIELDS(oneAdPlayMaxCount, InterstitialAdTime, cn, other)
};

struct AdConfig : AdConfigSection {
  std::optional<AdConfigSection> InterstitialAd;
  DERIVED_FIELDS(AdConfigSection, InterstitialAd)
};

// ToWeights dereferences both language lists, so both must be present. An item with no keys and no
// values passes, and gives no candidates.
bool IsSound(const std::optional<AdConfigItem>& item) { return item && item->key.size() == item->value.size(); }
bool IsSound(const AdConfigSection& section) { return IsSound(section.cn) && IsSound(section.other); }

std::vector<ItemRandomObject> ToCandidates(const AdConfigItem& item) {
  std::vector<ItemRandomObject> candidates;
  for (size_t i = 0; i < item.key.size(); ++i) candidates.push_back({item.key[i], item.value[i] * kWeightScale});
  return candidates;
}

int TotalWeight(const std::vector<ItemRandomObject>& list) {
  int total = 0;
  for (const ItemRandomObject& entry : list) total += entry.Weight;
  return total;
}

AdWeights ToWeights(const AdConfigSection& section) {
  return {ToCandidates(*section.cn), ToCandidates(*section.other), section.oneAdPlayMaxCount};
}

}  // namespace

AdWeights AdRandomCtr::reward, AdRandomCtr::interstitial;

const std::vector<ItemRandomObject>& AdWeights::Candidates() const { return Tools::IsChinese() ? cn : other; }

void AdRandomCtr::InitRandomConfig(const std::optional<std::string>& json) {
  Log::i(json ? "=======使用广告服务器配置!" : "=======使用广告默认配置!");
  // Cleared first, so that a faulty text leaves nothing of an earlier load. InterstitialAdWaitTime
  // is not cleared, and changes only with a sound InterstitialAd section.
  reward = interstitial = {};
  const TextAsset resource = Content::LoadResource<TextAsset>("adsdkconfig");
  const auto config = JsonUtil::FromJson<AdConfig>(json.value_or(resource ? resource.Text() : ""), "adsdkconfig");
  if (!config || !IsSound(*config) || (config->InterstitialAd && !IsSound(*config->InterstitialAd))) {
    return Log::e("adsdkconfig is missing or malformed");
  }
  reward = ToWeights(*config);
  if (!config->InterstitialAd) return;
  interstitial = ToWeights(*config->InterstitialAd);
  InterstitialAdWaitTime = config->InterstitialAd->InterstitialAdTime;
}

void AdRandomCtr::InitRandomConfigUrl(const std::string& url) {
  HttpClient::Get(url, [](const HttpRet& answer) {
    // A failed request keeps the present weights, whereas an answer that arrives malformed clears
    // them.
    if (!answer.isOk()) return;
    Log::i("SeverConfig:" + answer.text());
    InitRandomConfig(answer.text());
  });
}

// A draw that falls exactly between two entries goes to any of them all.
ItemRandomObject AdRandomCtr::GetItemRandom3(const std::vector<ItemRandomObject>& list) {
  const int total = TotalWeight(list);
  int passed = 0;
  const int drawn = total > 0 ? Random::Range(0, total) : 0;
  for (const ItemRandomObject& entry : list) {
    // With weights 100 and 300, draws 1 to 99 pick the first entry and 101 to 399 the second.
    // Draws 0 and 100 match neither and go to the shuffle below, as does a total of zero.
    if (passed < drawn && drawn < passed + entry.Weight) return entry;
    passed += entry.Weight;
  }
  return Tools::RandomSortList(list).at(0);
}

ItemRandomObject AdRandomCtr::GetRandomItem2(const std::vector<ItemRandomObject>& list) {
  int drawn = RandomSource(GetRandomSeed()).Range(0, TotalWeight(list));
  // Takes each weight off the draw until nothing is left. With weights 100 and 300, a draw of 100
  // ends at the first entry and 101 at the second.
  const auto hit =
      std::ranges::find_if(list, [&](const ItemRandomObject& entry) { return (drawn -= entry.Weight) <= 0; });
  const ItemRandomObject& winner = hit == list.end() ? list.at(0) : *hit;
  Log::i(MString::Format("恭喜获得一个{0}", ToText(winner.adtype)));
  return winner;
}

std::vector<ItemRandomObject> AdRandomCtr::GetRandomList(const std::vector<ItemRandomObject>& list, int count) {
  // A count of zero or less gives the whole list in its own order, not an empty one.
  if (count <= 0 || count >= std::ssize(list)) return list;
  RandomSource chance(GetRandomSeed());
  const int span = TotalWeight(list) + static_cast<int>(list.size());
  std::multimap<int, ItemRandomObject, std::greater<>> byScore;
  // A multimap keeps entries with equal scores, so there are always more than `count` to cut down.
  // With weights 100 and 300 the span is 402, and the lighter entry leads only if its draw is
  // higher by 200 or more.
  for (const ItemRandomObject& entry : list) byScore.emplace(entry.Weight + chance.Range(0, span) + 1, entry);
  std::vector<ItemRandomObject> winners;
  for (const auto& [score, entry] : byScore) winners.push_back(entry);
  winners.resize(count);
  return winners;
}

}  // namespace K_SDK
