/*
 * Follows one drag from Ready to an axis and on to its release. The caller sets Ready at the
 * press, and Nil once the release has played out.
 */
#include "ui/scene/SceneDrag.h"

#include "ui/UIMgr.h"

using enum SceneDragStateEnum;

bool SceneDrag::CanStart() const { return state != Ready && !IsReleasing() && UIMgr::GetMouseEventUI().empty(); }

bool SceneDrag::Follow(Vector2 offset, float threshold) {
  if (state == Nil || IsReleasing()) return false;
  delta = offset;
  const Vector2 distance = glm::abs(offset);
  // Decided once, since the state then leaves Ready: with a threshold of 10, (12, 15) drags
  // vertically, as does a tie.
  if (state == Ready && (distance.x > threshold || distance.y > threshold)) {
    state = distance.x > distance.y ? DragingHorizontal : DragingVertical;
  }
  return true;
}

bool SceneDrag::Release(bool allowed) {
  if (state == Ready) state = Nil;
  if (state == Nil || IsReleasing() || !allowed) return false;
  state = IsHorizontal() ? ReleasingHorizontal : ReleasingVertical;
  return true;
}

bool SceneDrag::IsHorizontal() const { return state == DragingHorizontal || state == ReleasingHorizontal; }

bool SceneDrag::IsReleasing() const { return state == ReleasingHorizontal || state == ReleasingVertical; }
