/*
 * Pans the camera with the finger, inside the ranges around this node. InputManager's events drive
 * m_Drag, and updates that it accepts place the camera anew from startPos.
 */
#include "ui/scene/FreeSceneDrag.h"

#include "engine/render/Camera.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/scene/InputManager.h"

REGISTER(FreeSceneDrag)

void FreeSceneDrag::AddListener() { InputManager::AddDragListener(this); }

void FreeSceneDrag::RemoveListener() {
  InputManager::RemoveDragListener(this);
  // The end of a drag under way will not be heard, and an unfinished drag would refuse the next one.
  m_Drag = {};
}

void FreeSceneDrag::OnDragStart() {
  if (!IsAllowDrag() || !m_Drag.CanStart()) return;
  // Records the camera's position as the new start. It also sets the state to Nil, so Ready has to
  // come after it.
  ResetDrag();
  m_Drag.state = SceneDragStateEnum::Ready;
}

void FreeSceneDrag::OnDragUpdate(Vector2 delta) {
  if (IsAllowDrag() && m_Drag.Follow(delta, dragThresHold)) UpdateCameraFocus();
}

void FreeSceneDrag::OnDragComplete() {
  if (m_Drag.Release(IsAllowDrag())) ResetDrag();
}

void FreeSceneDrag::ResetDrag() {
  m_Drag.state = SceneDragStateEnum::Nil;
  startPos = Camera::Main()->node()->Position();
}

void FreeSceneDrag::UpdateCameraFocus() {
  Vector3 position = startPos;
  if (m_Drag.state == SceneDragStateEnum::DragingHorizontal && dragType != ESceneDragType::Vertical) {
    // The offset counts from the press, hence startPos and not the current position. At a ratio of
    // 0.01, 200 units to the right take the camera from x 5 to 3.
    position.x -= m_Drag.delta.x * dragMoveRatio;
  }
  if (m_Drag.state == SceneDragStateEnum::DragingVertical && dragType != ESceneDragType::Horizontal) {
    position.y -= m_Drag.delta.y * dragMoveRatio;
  }
  // The lower limit is applied last and wins if a range's ends are swapped.
  position.x = std::max(std::min(position.x, maxX()), minX());
  position.y = std::max(std::min(position.y, maxY()), minY());
  BaseSceneNode::SetCameraFocus(position);
}
