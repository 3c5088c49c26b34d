#pragma once

#include "core/ABNames.h"
#include "core/assets/Asset.h"

// A bundle's name, given as a text or as a member of ABNames.
struct BundleName {
  BundleName(std::string name) : text(std::move(name)) {}
  BundleName(const char* name) : text(name) {}
  BundleName(ABNames name) : text(EnumName(name)) {}

  std::string text;
};

// The game's door to templates, sprites, sounds and tables. See Asset for what happens when something is missing.
class AssetBundleMgr : public Singleton<AssetBundleMgr> {
 public:
  // Await it once, before any load.
  Routine Init();

  // Without an `onFiald`, a bundle that cannot be loaded stops the game with a message that names it.
  void LoadABAsync(const BundleName& sAbName, Action<> callback, Action<> onFiald = {});
  // Assets that are still held stay valid, whatever `unloadAll` says.
  void Unload(const BundleName& abName, bool unloadAll = false) { Asset::Unload(abName.text); }
  bool HasAb(const BundleName& abName) const { return Asset::HasAb(abName.text); }
  bool IsLoading(const BundleName& sAbName) const { return Asset::IsLoading(sAbName.text); }
  bool IsAnyLoading() const { return Asset::IsAnyLoading(); }

  template <AssetHandle T>
  T LoadAsset(const BundleName& abName, const std::string& assetName) {
    return Asset::LoadAsset<T>(abName.text, assetName);
  }

  template <AssetHandle T>
  void LoadAssetAsync(const BundleName& abName, const std::string& assetName,
                      std::type_identity_t<Action<T>> callbanc) {
    Asset::LoadAssetAsync<T>(abName.text, assetName, std::move(callbanc));
  }

  Sprite LoadSprite(const BundleName& abName, const std::string& assetName);
  void LoadSpriteAsync(const BundleName& abName, const std::string& assetName, const Action<Sprite>& callbanc);
};
