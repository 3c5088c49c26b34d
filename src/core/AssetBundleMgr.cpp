/*
 * Adds the start-up settings, a default failure handler and sprite shorthands to the loading that
 * Asset does.
 */
#include "core/AssetBundleMgr.h"

#include "core/Tools.h"
#include "core/assets/AssetConfig.h"
#include "engine/render/Sprite.h"

Routine AssetBundleMgr::Init() {
  // The settings are in place before Asset::Init starts.
  AssetConfig::requestType = AssetConfig::AssetRequestEnum::Builtin;
  if (Tools::IsDev()) AssetConfig::ShowLog = true;
  co_await Asset::Init();
}

void AssetBundleMgr::LoadABAsync(const BundleName& sAbName, Action<> callback, Action<> onFiald) {
  if (!onFiald) {
    // The name is copied into the closure because sAbName may be a temporary, gone by the time the
    // load fails.
    onFiald = [name = sAbName.text] { Host::Fail("The bundle \"" + name + "\" is missing from the content folder."); };
  }
  Asset::LoadABAsync(sAbName.text, std::move(callback), std::move(onFiald));
}

Sprite AssetBundleMgr::LoadSprite(const BundleName& abName, const std::string& assetName) {
  return LoadAsset<Sprite>(abName, assetName);
}

void AssetBundleMgr::LoadSpriteAsync(const BundleName& abName, const std::string& assetName,
                                     const Action<Sprite>& callbanc) {
  LoadAssetAsync<Sprite>(abName, assetName, callbanc);
}
