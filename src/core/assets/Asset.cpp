#include "core/assets/Asset.h"

#include "core/BuildSetting.h"
#include "core/Collections.h"
#include "core/StringUtil.h"
#include "core/assets/AssetMobile.h"
#include "engine/ui/Image.h"

using StringUtil::ToLower;

REGISTER(Asset)

Shared<AssetMobile> Asset::_Loader;

namespace {

// Counts down the loads of a list of bundles.
struct MultipleAbLoad {
  size_t remaining;
  Action<> onComplete, onFiald;
};

}  // namespace

Routine Asset::Init() {
  Instance();
  if (AssetConfig::requestType == AssetConfig::AssetRequestEnum::Builtin) {
    if (BuildSetting::IsAppBundle()) LogError("==Couldn't load google bundle pack : no asset-pack delivery here");
    co_await NextFrame();
  }
  AssetConfig::Parse();
  _Loader = MakeShared<AssetMobile>();
  co_await NextFrame();
}

void Asset::FrameTick() {
  if (_Loader) _Loader->Update();
}

bool Asset::IsAnyLoading() { return _Loader && !_Loader->_AssetRequests.empty(); }
bool Asset::IsLoading(const std::string& name) { return _Loader && _Loader->_AssetRequests.contains(ToLower(name)); }
bool Asset::HasAb(const std::string& name) { return _Loader && _Loader->_ABLoaded.contains(ToLower(name)); }

Shared<const Bundle> Asset::GetAssetBundle(const std::string& name) {
  return _Loader ? _TryGetValueSafely(_Loader->_ABLoaded, ToLower(name)) : nullptr;
}

std::vector<std::string> Asset::GetLoadedABNames() {
  if (!_Loader) return {};
  return _Select(_ToList(_Loader->_AssetRequests), [](const auto& request) { return request->config.ABName; });
}

void Asset::RegisterAB(const std::string& name, Shared<const Bundle> bundle) {
  if (_Loader) _Loader->_ABLoaded[ToLower(name)] = std::move(bundle);
}

void Asset::Unload(const std::string& abName) {
  if (_Loader) _Loader->_ABLoaded.erase(ToLower(abName));
}

void Asset::LoadABAsync(const std::string& name, Action<> callback, Action<> onFiald) {
  LoadABAsync(name, false, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(const std::string& name, bool isShowLoad, Action<> callback, Action<> onFiald) {
  if (_Loader) _Loader->LoadABAsync(ToLower(name), isShowLoad, callback, onFiald);
}

void Asset::LoadABAsync(const std::vector<std::string>& names, Action<> callback, Action<> onFiald) {
  LoadABAsync(names, false, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(const std::vector<std::string>& names, bool isShowLoad, Action<> callback, Action<> onFiald) {
  const auto wanted = _Where(names, [](const std::string& name) { return !name.empty(); });
  if (wanted.empty()) return callback();
  const auto load = MakeShared<MultipleAbLoad>(MultipleAbLoad{wanted.size(), callback, onFiald});
  const auto onOneLoaded = [load] {
    if (--load->remaining == 0) load->onComplete();
  };
  for (const std::string& name : wanted) {
    LoadABAsync(name, isShowLoad, onOneLoaded, [load] { std::exchange(load->onFiald, {})(); });
  }
}

Routine Asset::LoadAb(std::string abName) {
  LoadABAsync(abName, {});
  co_await WaitWhile([abName] { return IsLoading(abName); });
}

void Asset::LoadAssetAsync(const std::string& abName, const std::string& assetName, const Ref<Image>& img) {
  LoadAssetAsync<Sprite>(abName, assetName, [img](Sprite sprite) {
    if (img) img->SetSprite(sprite);
  });
}

void Asset::Search(const std::string& abName, const std::string& assetName, const std::type_info& type,
                   const std::function<bool(const Bundle&)>& tryBundle) {
  if (!_Loader || _Loader->Search(ToLower(abName), assetName, tryBundle)) return;
  LogError("AssetBundle加载 " + ReadableTypeName(type) + " [" + assetName + "]  in AB  [" + ToLower(abName) +
           "]  失败");
}

const char* Asset::NamePlaceholder(const std::string& abName, const std::string& assetName) {
  LogInfo("===未找到资源[" + assetName + "] int ABName[" + ToLower(abName) + "] 默认使用透明图片代替");
  return "KorvaneMask_a";
}
