#pragma once

#include "engine/scene/Component.h"

// Its node follows a finger that did not go down on UI, and coasts a little after it lifts: a map to pan.
class DragToMove : public Component {
  COMPONENT(DragToMove, Component, inertia)

 public:
  void StopMovement() { m_Velocity = {}; }

  void OnDisabled() override;
  void FrameTick() override;

  bool inertia = true;

 private:
  void MoveBy(Vector2 distance);

  bool m_Following = false, m_Dragging = false;
  Vector2 m_LastFinger, m_Velocity;
};
