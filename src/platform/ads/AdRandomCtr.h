#pragma once

#include "platform/ads/AdBase.h"

namespace K_SDK {

struct ItemRandomObject {
  ADTYPE adtype = ADTYPE::A_Auto;
  int Weight = 0;
};

// The weights by which A_Config chooses a network for one format.
struct AdWeights {
  // By the system's language.
  const std::vector<ItemRandomObject>& Candidates() const;

  std::vector<ItemRandomObject> cn, other;
  int oneAdPlayMaxCount = 2;  // How often one network may be chosen in a row.
};

// The ad configuration, and the draw among networks.
class AdRandomCtr {
 public:
  // Without a text it reads the resource "adsdkconfig". A faulty one is logged and leaves no candidates.
  static void InitRandomConfig(const std::optional<std::string>& json = std::nullopt);
  static void InitRandomConfigUrl(const std::string& url);
  // The list must not be empty.
  static ItemRandomObject GetItemRandom3(const std::vector<ItemRandomObject>& list);
  // Two more draws, each with a generator of its own: one entry, and `count` different ones that favour the heavy.
  static ItemRandomObject GetRandomItem2(const std::vector<ItemRandomObject>& list);
  static std::vector<ItemRandomObject> GetRandomList(const std::vector<ItemRandomObject>& list, int count);
  static uint64_t GetRandomSeed() { return Random::Source().NextBits(); }

  static AdWeights reward, interstitial;
  static inline int InterstitialAdWaitTime = 240;  // As configured; AdManager keeps a wait of its own.
};

}  // namespace K_SDK
