/*
 * Draws a sprite or a subclass's mesh in the node's rectangle and tells the layout how much room
 * the sprite wants. SetSprite and the late tick both end in NoticeChanges, which marks the layout
 * only when the sprite differs from the one last noticed.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/render/Picture.h"

REGISTER(Image)

void Image::SetSprite(Sprite newSprite) {
  sprite = std::move(newSprite);
  NoticeChanges();
}

void Image::NoticeChanges() {
  if (sprite == m_LaidOutSprite) return;
  m_LaidOutSprite = sprite;
  MarkLayoutDirty(node());
}

bool Image::HasShape() const { return sprite && !sprite.GetPicture().IsSliced(); }

Vector2 Image::NaturalSize() const {
  if (!sprite || HasShape()) return sprite.Size();
  const Picture::Borders& slice = sprite.GetPicture().slice;
  return {slice.left + slice.right, slice.top + slice.bottom};
}

float Image::PreferredHeight(float width) const {
  // A sprite of 200 x 100 at width 50 asks for height 25.
  return HasShape() && width > 0 ? width * sprite.Size().y / sprite.Size().x : NaturalSize().y;
}

float Image::PreferredWidthForHeight(float height) const {
  return HasShape() ? height * sprite.Size().x / sprite.Size().y : NaturalSize().x;
}

void Image::Draw(Painter& painter) const {
  if (DrawOwnMesh(painter, sprite)) return;
  Rect area = node()->LocalRect();
  if (HasShape() && (preserveAspect || sprite.GetPicture().keepsAspect)) {
    // The tighter axis decides: 200 x 100 in a square of 100 has room 0.5 and 1, so it is drawn
    // 100 x 50 around the centre.
    const Vector2 room = area.Size() / sprite.Size();
    const Vector2 half = sprite.Size() * (std::min(room.x, room.y) / 2);
    area = {area.Center() - half, area.Center() + half};
  }
  painter.DrawSprite(sprite, area, {color, grey, fill, fillAmount, fillReverse});
}
