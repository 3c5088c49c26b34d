/*
 * Tests the pointer in the node's own coordinates, so rotation and scale need no special care, and
 * draws a subclass's mesh if it builds one.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Painter.h"

REGISTER(Graphic)

bool Graphic::IsHit(Vector2 worldPoint) const {
  const Affine& toWorld = node()->LocalToWorld();
  const Rect area = node()->LocalRect();
  // A node scaled to zero has no inverse to test with.
  if (!raycastTarget || area.IsEmpty() || !IsInvertible(toWorld)) return false;
  const Vector2 local = toWorld.Inverse().Apply(worldPoint);
  return area.Contains(local) && AcceptsHit(local);
}

bool Graphic::DrawOwnMesh(Painter& painter, const Sprite& texture) const {
  Mesh mesh;
  if (!BuildMesh(mesh)) return false;
  painter.DrawMesh(mesh, texture, grey);
  return true;
}
