#pragma once

#include "core/AssetBundleMgr.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

// Tells tools what kind of template a component belongs on.
class IAutoScript {
 public:
  virtual std::string templeteName() const = 0;
  Ref<Node> trans() const { return dynamic_cast<const Component&>(*this).node(); }

 protected:
  ~IAutoScript() = default;
};

// What screens, sub-panels and list cells share: short ways to load from a bundle.
class ScreenPart : public IAutoScript {
 public:
  template <AssetHandle T>
  static T LoadAsset(const BundleName& bundle, const std::string& name) {
    return AssetBundleMgr::Instance()->LoadAsset<T>(bundle, name);
  }
  template <AssetHandle T>
  static void LoadAssetAsync(const BundleName& bundle, const std::string& name, std::type_identity_t<Action<T>> done) {
    AssetBundleMgr::Instance()->LoadAssetAsync<T>(bundle, name, std::move(done));
  }
  static Sprite LoadSprite(const BundleName& bundle, const std::string& name);
  static void LoadSpriteAsync(const BundleName& bundle, const std::string& name, const Action<Sprite>& done);
  static void LoadSpriteAsync(const Ref<class Image>& image, const BundleName& bundle, const std::string& name,
                              Action<> done = {});

 protected:
  ~ScreenPart() = default;
};
