#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/base/Math.h"

class Picture;

// A handle on a piece of art: an SVG or PNG file, a line of a ".sprites" list, or an emoji named by itself.
// docs/art.md gives the formats.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::string name, Shared<const Picture> picture);

  // A file or line with a mistake is logged as an error, once, and gives an empty sprite.
  static Sprite Load(const Bundle& bundle, std::string_view name);
  static constexpr bool kSameOnEveryLoad = true;  // Each file is read once, and its asset kept.
  // From whichever bundle has it.
  static Sprite Find(std::string_view name) { return Content::FindAsset<Sprite>(name); }
  // Every sprite of a bundle, for checks and galleries.
  static std::vector<std::string> NamesIn(const Bundle& bundle);

  explicit operator bool() const { return m_Art != nullptr; }
  bool operator==(const Sprite&) const = default;

  // An empty sprite has no name and no size.
  const std::string& Name() const;
  // In UI units, a hundredth of a world unit.
  Vector2 Size() const;
  // The point that a SpriteRenderer puts on its node; (0, 0) is the bottom left.
  Vector2 Pivot() const;
  // Throws when empty.
  const Picture& GetPicture() const { return *m_Art->picture; }
  // Holds the picture for as long as it is held, even once the sprite's bundle has been read anew.
  std::shared_ptr<const void> Keeper() const { return m_Art; }

 private:
  struct Art {
    std::string name;
    Shared<const Picture> picture;
  };

  friend class SpriteCatalog;
  Shared<const Art> m_Art;
};
