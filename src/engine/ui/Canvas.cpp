/*
 * Fits the outermost canvas to the camera's view and gives canvases their place in the draw order.
 * FollowCamera runs both on the late tick and again just before drawing, and relies on
 * IsRootCanvas, whose walk up the tree is repeated only after the tree's shape has changed.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Host.h"
#include "engine/render/Camera.h"

REGISTER(Canvas)

bool Canvas::IsRootCanvas() const {
  if (m_RootKnownAt == Node::ShapeVersion()) return m_Root;
  const Ref<Node> parent = node()->Parent();
  m_Root = !parent || !parent->GetComponentInParent<Canvas>();
  m_RootKnownAt = Node::ShapeVersion();
  return m_Root;
}

void Canvas::FollowCamera() {
  if (worldSpace || !IsRootCanvas()) return;
  Node& screen = *node();
  if (screen.Size() != Host::ScreenSize()) screen.SetSize(Host::ScreenSize());

  const Affine view = Camera::ScreenToWorldTransform();
  const Vector2 parentScale = screen.Parent() ? screen.Parent()->WorldScale() : Vector2(1);
  // The local scale has to cancel the parent's: a view scale of 0.5 under a parent scaled by 2
  // gives 0.25.
  const Vector3 scale(Vector2(view.xAxis.x) / parentScale, 1);
  if (screen.LocalScale() != scale) screen.SetLocalScale(scale);
  const Vector2 position = view.Apply(screen.Pivot() * Host::ScreenSize());
  if (Vector2(screen.Position()) != position) screen.SetPosition(position);
}

void Canvas::Modify(DrawScope& scope) {
  if (scope.IsInCanvas() && !overrideSorting) return;
  // The camera may have moved since this canvas's late tick.
  FollowCamera();
  scope.BeginCanvas(*node(), sortingLayer, sortingOrder, overrideSorting || !worldSpace);
}
