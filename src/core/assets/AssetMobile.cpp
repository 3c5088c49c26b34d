#include "core/assets/AssetMobile.h"

#include "core/MString.h"

namespace {
constexpr size_t kMaxDownloads = 3, kMaxBuiltinLoads = 200;
}

AssetMobile::AssetMobile()
    : maxReqCount(AssetConfig::requestType == AssetConfig::AssetRequestEnum::Builtin ? kMaxBuiltinLoads
                                                                                     : kMaxDownloads) {}

void AssetMobile::LoadABAsync(const std::string& name, bool isShowLoad, const Action<>& onComplete,
                              const Action<>& onFiald) {
  if (_ABLoaded.contains(name)) return onComplete();
  if (_AssetRequests.contains(name)) {
    LogInfo("==" + name + " 正在加载中...");
  } else if (const auto config = AssetConfig::GetAbConfig(name)) {
    const auto request = _AssetRequests[name] = AssetRequestBase::Create(*config, isShowLoad);
    abReqQueue.size() < maxReqCount ? Start(request) : assetReqList.push_back(request);
  } else {
    return LogInfo("未发现 AB:[" + name + "]的映射文件");
  }
  _AssetRequests.at(name)->onComplete.push_back(onComplete);
  _AssetRequests.at(name)->onFiald.push_back(onFiald);
}

void AssetMobile::Start(Shared<AssetRequestBase> request) {
  abReqQueue.push_back(request);
  request->LoadAB();
}

void AssetMobile::Update() {
  if (abReqQueue.empty() && !assetReqList.empty()) {
    Start(assetReqList.front());
    assetReqList.pop_front();
    return;
  }
  for (size_t i = abReqQueue.size(); i-- > 0;) {
    const Shared<AssetRequestBase> request = abReqQueue[i];
    if (!request->isError && !request->isDone) continue;
    // Forgotten before the callbacks run, so that one of them can ask for the bundle again.
    abReqQueue.erase(abReqQueue.begin() + i);
    _AssetRequests.erase(request->config.ABName);
    Settle(*request);
  }
}

void AssetMobile::Settle(const AssetRequestBase& request) {
  const std::string& name = request.config.ABName;
  if (!request.assetBundle) {
    if (!request.isError) LogError("==AssetBundle [" + name + "] 未能加载成功!");
    return request.OnFiald();
  }
  _ABLoaded[name] = request.assetBundle;
  request.OnComplete();
  if (AssetConfig::ShowLog) {
    LogInfo(MString::Format("AssetBundle 加载成功 [{0}] Bundle 加载成功 [{1}]耗时:{2}ms", name, name, request.useTime));
  }
}

bool AssetMobile::Search(const std::string& name, const std::string& assetName,
                         const std::function<bool(const Bundle&)>& tryBundle) const {
  if (assetName.empty()) {
    LogError("==加载的资源名称为[空]");
    return false;
  }
  const auto own = _ABLoaded.find(name);
  if (own != _ABLoaded.end() && !own->second) {
    LogError("==AB[" + name + "]未加载");
    return false;
  }
  try {
    if (own != _ABLoaded.end() && tryBundle(*own->second)) return true;
    for (const auto& [otherName, bundle] : _ABLoaded) {
      if (otherName != name && bundle && tryBundle(*bundle)) return true;
    }
    if (own == _ABLoaded.end()) LogError("==AB 资源[" + name + "]还未加载!");
  } catch (const std::exception& error) {
    LogError("==LoadAsset ABName:[" + name + "] AssetName:[" + assetName + "]  Error:" + error.what());
  }
  return false;
}
