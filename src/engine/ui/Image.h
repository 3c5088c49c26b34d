#pragma once

#include "engine/render/FillMode.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

// Stretches a sprite over its rectangle, tinted by its colour; a sprite with borders is nine-sliced. Without a sprite
// it is a plain rectangle. It asks the layout for the sprite's own size.
class Image : public Graphic, public LayoutSource {
  COMPONENT(Image, Graphic, sprite, preserveAspect, fill, fillAmount, fillReverse)

 public:
  // Assigning the field works too; the layout then hears of it at the end of the frame.
  void SetSprite(Sprite newSprite);

  void LateFrameTick() override { NoticeChanges(); }
  void Draw(Painter& painter) const override;
  float PreferredWidth() const override { return NaturalSize().x; }
  float PreferredHeight(float width) const override;
  float PreferredWidthForHeight(float height) const override;

  Sprite sprite;
  bool preserveAspect = false;  // An emoji always keeps its shape.
  FillMode fill = FillMode::None;
  float fillAmount = 1;
  bool fillReverse = false;

 private:
  // A nine-sliced sprite has no size or shape of its own to keep; it needs room for its borders only.
  Vector2 NaturalSize() const;
  bool HasShape() const;
  void NoticeChanges();

  Sprite m_LaidOutSprite;
};
