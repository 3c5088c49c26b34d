#pragma once

#include "engine/scene/Component.h"

// Looks straight at the world from its node's position. Screen coordinates are always 640 x 1138 UI units from the
// bottom left, whatever the window's size. Without a camera the view is that of a new one at the origin.
class Camera : public Component {
  COMPONENT(Camera, Component, orthographicSize, backgroundColor)

 public:
  static constexpr float kDefaultSize = 5.69f;
  static constexpr Color kDefaultBackground = Color::FromRgb(0xfff6e3);

  // The first one that is active; empty when there is none.
  static Ref<Camera> Main();

  // These four go through the main camera.
  static Affine ScreenToWorldTransform();
  static Vector2 ScreenToWorld(Vector2 screen) { return ScreenToWorldTransform().Apply(screen); }
  static Vector2 WorldToScreen(Vector2 world) { return ScreenToWorldTransform().Inverse().Apply(world); }
  static Rect VisibleRect();

  void OnEnabled() override;
  void OnDisabled() override;

  float orthographicSize = kDefaultSize;  // Half the height of the view, in world units.
  Color backgroundColor = kDefaultBackground;
  // The screen filters of the camera's node (`ScreenFilter`) go under this node and what is drawn after it; over
  // everything when it is not drawn.
  Ref<Node> filtersBeneath;
};
