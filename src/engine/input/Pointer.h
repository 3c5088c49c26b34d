#pragma once

#include <vector>

#include "engine/scene/Node.h"

// Turns the finger and the wheel into pointer events for the UI, and answers what UI lies where.
class Pointer {
 public:
  // A finger that moves further than this, in screen units, is dragging.
  static constexpr float kDragThreshold = 10;

  // The UI nodes that take touches at a screen position, topmost first.
  static std::vector<Ref<Node>> RaycastAll(Vector2 position);
  static Ref<Node> Raycast(Vector2 position);

  // Whether the present or last press began on UI.
  static bool PressBeganOverUi();
  // The factor by which to zoom in this frame, about Input::PointerPosition: the wheel, when no UI is under it.
  // 1 without a pinch.
  static float PinchRatio();
  static void SetPinchEnabled(bool enabled);

  // Called by Input once a frame.
  static void Dispatch();
};
