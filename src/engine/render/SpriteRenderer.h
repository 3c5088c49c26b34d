#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/FillMode.h"
#include "engine/render/Sprite.h"

// Shows a sprite in the scene, 100 of its units to a world unit, with its pivot on the node. When the node has a size,
// the sprite is stretched or nine-sliced to that. Without a sprite it shows nothing.
class SpriteRenderer : public Drawable {
  COMPONENT(SpriteRenderer, Drawable, sprite, flipX, flipY, fill, fillAmount, fillReverse)

 public:
  // What it covers, in its node's coordinates and in the world.
  Rect LocalBounds() const;
  Rect Bounds() const { return node()->LocalToWorld().Bounds(LocalBounds()); }

  void Draw(Painter& painter) const override;
  float UnitsPerLocalUnit() const override { return kUnitsPerWorldUnit; }

  Sprite sprite;
  bool flipX = false, flipY = false;  // About the pivot.
  FillMode fill = FillMode::None;
  float fillAmount = 1;
  bool fillReverse = false;
};
