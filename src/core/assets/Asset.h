#pragma once

#include "core/Singleton.h"

class AssetMobile;
class Image;
class Sprite;

// The asset library's front: loads, keeps and unloads bundles by name, and finds assets in them. Names of bundles
// are lower-cased first. Until Init has run, loads and queries do nothing. The game goes through AssetBundleMgr.
class Asset : public MonoSingleton<Asset> {
  COMPONENT(Asset, MonoSingleton<Asset>)

 public:
  static Routine Init();
  void FrameTick() override;

  static bool IsAnyLoading();
  static bool IsLoading(const std::string& name);
  static bool HasAb(const std::string& name);
  static Shared<const Bundle> GetAssetBundle(const std::string& name);
  // The names of the requests in flight.
  static std::vector<std::string> GetLoadedABNames();
  static void RegisterAB(const std::string& name, Shared<const Bundle> bundle);
  static void Unload(const std::string& abName);

  // A bundle that is already loaded calls back at once.
  static void LoadABAsync(const std::string& name, Action<> callback, Action<> onFiald = {});
  static void LoadABAsync(const std::string& name, bool isShowLoad, Action<> callback, Action<> onFiald);
  // `callback` runs when all are loaded, `onFiald` at the first failure. Empty names are passed over.
  static void LoadABAsync(const std::vector<std::string>& names, Action<> callback, Action<> onFiald = {});
  static void LoadABAsync(const std::vector<std::string>& names, bool isShowLoad, Action<> callback, Action<> onFiald);
  // Ends when the bundle is loaded or has failed.
  static Routine LoadAb(std::string abName);

  // An asset that its bundle lacks is taken from any other loaded one. When none has it: empty, and an error line.
  template <AssetHandle T>
  static T LoadAsset(const std::string& abName, const std::string& assetName) {
    T asset;
    Search(abName, assetName, typeid(T), [&](const Bundle& bundle) {
      asset = bundle.Load<T>(assetName);
      return static_cast<bool>(asset);
    });
    return asset;
  }

  // Loads the bundle first; when that fails, the callback is not called. A missing sprite arrives as a clear one.
  template <AssetHandle T>
  static void LoadAssetAsync(const std::string& abName, const std::string& assetName,
                             std::type_identity_t<Action<T>> callback) {
    LoadABAsync(abName, [abName, assetName, callback] {
      T asset = LoadAsset<T>(abName, assetName);
      if constexpr (std::is_same_v<T, Sprite>) {
        if (!asset) asset = Content::LoadResource<T>(NamePlaceholder(abName, assetName));
      }
      callback(asset);
    });
  }
  static void LoadAssetAsync(const std::string& abName, const std::string& assetName, const Ref<Image>& img);

  // Hooks for a loading indicator; they get the request's `isShowLoad`.
  static inline Action<bool> OnShowResLoad, OnHideResLoad;

 private:
  static void Search(const std::string& abName, const std::string& assetName, const std::type_info& type,
                     const std::function<bool(const Bundle&)>& tryBundle);
  // Logs the miss and gives the name of the sprite that stands in.
  static const char* NamePlaceholder(const std::string& abName, const std::string& assetName);

  static Shared<AssetMobile> _Loader;
};
