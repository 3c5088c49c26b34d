#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

// A widget that fills its node's rectangle and catches the pointer there. By itself it is an invisible hit area.
class Graphic : public Drawable {
  COMPONENT(Graphic, Drawable, raycastTarget)

 public:
  // For a shape of its own: add triangles in the node's coordinates and return true. Called whenever it is drawn.
  virtual bool BuildMesh(Mesh& mesh) const { return false; }
  // Narrows the hit area; the point is inside the rectangle, in the node's coordinates.
  virtual bool AcceptsHit(Vector2 localPoint) const { return true; }

  void Draw(Painter& painter) const override { DrawOwnMesh(painter, {}); }
  bool IsHit(Vector2 worldPoint) const override;

  bool raycastTarget = true;

 protected:
  // False when it has none.
  bool DrawOwnMesh(Painter& painter, const Sprite& texture) const;
};
