#include "engine/render/Sprite.h"

#include "engine/render/Picture.h"
#include "engine/render/SpriteCatalog.h"

Sprite::Sprite(std::string name, Shared<const Picture> picture)
    : m_Art(MakeShared<Art>(Art{std::move(name), std::move(picture)})) {}

Sprite Sprite::Load(const Bundle& bundle, std::string_view name) { return SpriteCatalog::Of(bundle).Get(name); }

std::vector<std::string> Sprite::NamesIn(const Bundle& bundle) { return SpriteCatalog::Of(bundle).Names(); }

const std::string& Sprite::Name() const {
  // Static, because the caller gets a reference.
  static const std::string none;
  return m_Art ? m_Art->name : none;
}

Vector2 Sprite::Size() const { return m_Art ? GetPicture().size : Vector2(); }

Vector2 Sprite::Pivot() const { return m_Art ? GetPicture().pivot : Vector2(0.5f); }
