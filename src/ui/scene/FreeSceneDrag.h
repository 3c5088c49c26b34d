#pragma once

#include "core/GameBase.h"
#include "ui/scene/SceneDrag.h"

ENUM(ESceneDragType, Horizontal, Vertical, Free)

// Lets the finger pan the camera over a wide scene, between AddListener and RemoveListener. The ranges are the lowest
// and highest offset of the camera from this node.
class FreeSceneDrag : public GameBase {
  COMPONENT(FreeSceneDrag, GameBase, dragThresHold, dragType, dragMoveRatio, xDragRange, yDragRange)

 public:
  void AddListener();
  void RemoveListener();
  bool IsAllowDrag() const { return dragEnable; }

  float minX() const { return node()->Position().x + xDragRange.x; }
  float maxX() const { return node()->Position().x + xDragRange.y; }
  float minY() const { return node()->Position().y + yDragRange.x; }
  float maxY() const { return node()->Position().y + yDragRange.y; }

  void OnDragStart();
  void OnDragUpdate(Vector2 delta);
  void OnDragComplete();
  void ResetDrag();
  void OnPauseToggle() override {}

  float dragThresHold = 10;
  ESceneDragType dragType = ESceneDragType::Horizontal;
  float dragMoveRatio = 0.01f;  // World units for each screen unit.
  Vector2 xDragRange, yDragRange;
  bool dragEnable = true;

 private:
  void UpdateCameraFocus();

  SceneDrag m_Drag;
  Vector3 startPos;
};
