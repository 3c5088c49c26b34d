#pragma once

#include "core/assets/AssetRequest.h"

// The loader behind Asset: the requests in flight and the loaded bundles, both by lower-case name.
class AssetMobile {
 public:
  AssetMobile();

  void LoadABAsync(const std::string& name, bool isShowLoad, const Action<>& onComplete, const Action<>& onFiald);
  void Update();
  // Tries the named bundle, then every loaded one in load order, until `tryBundle` says yes.
  bool Search(const std::string& name, const std::string& assetName,
              const std::function<bool(const Bundle&)>& tryBundle) const;

  OrderedMap<std::string, Shared<AssetRequestBase>> _AssetRequests;
  OrderedMap<std::string, Shared<const Bundle>> _ABLoaded;

 private:
  void Start(Shared<AssetRequestBase> request);
  void Settle(const AssetRequestBase& request);

  std::vector<Shared<AssetRequestBase>> abReqQueue;
  std::deque<Shared<AssetRequestBase>> assetReqList;  // Waiting for a free slot.
  size_t maxReqCount;
};
