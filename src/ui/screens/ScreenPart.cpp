/*
 * Forwards sprite loads to AssetBundleMgr or, when an Image is given, to the free function of the
 * same name.
 */
#include "ui/screens/ScreenPart.h"

#include "core/ExtendMethods.h"

Sprite ScreenPart::LoadSprite(const BundleName& bundle, const std::string& name) {
  return AssetBundleMgr::Instance()->LoadSprite(bundle, name);
}

void ScreenPart::LoadSpriteAsync(const BundleName& bundle, const std::string& name, const Action<Sprite>& done) {
  AssetBundleMgr::Instance()->LoadSpriteAsync(bundle, name, done);
}

// The call needs its leading ::, or the class's own overloads would hide the free function.
void ScreenPart::LoadSpriteAsync(const Ref<Image>& image, const BundleName& bundle, const std::string& name,
                                 Action<> done) {
  ::LoadSpriteAsync(image, bundle.text, name, std::move(done));
}
