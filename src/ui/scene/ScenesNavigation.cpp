/*
 * Turns drag events into moves between neighbouring scene nodes. While the finger is down, its
 * offset sets how far the move has gone; when it lifts, a tween carries the offset on to the full
 * length or back to zero along the same path, and then resets the drag. TweenMove runs the same
 * move on a timer, with dragging switched off meanwhile.
 */
#include "ui/scene/ScenesNavigation.h"

#include "ui/scene/InputManager.h"

namespace {

constexpr float kCompletingFraction = 0.3f;  // A shorter swipe springs back.
constexpr float kReleaseSeconds = 0.2f;

}  // namespace

void ScenesNavigation::SetCurrentFocusNode(const Ref<BaseSceneNode>& node) {
  if (node != m_CurrentFocusNode) lastFocusNode = std::exchange(m_CurrentFocusNode, node);
}

void ScenesNavigation::AddListener() { InputManager::AddDragListener(this); }

void ScenesNavigation::RemoveListener() { InputManager::RemoveDragListener(this); }

void ScenesNavigation::OnDragStart() {
  if (!m_CurrentFocusNode || !IsAllowDrag() || !m_Drag.CanStart()) return;
  ResetDrag();
  m_Drag.state = SceneDragStateEnum::Ready;
  // The swipe keeps this origin even if the focus changes on the way.
  _SceneWhenDratStart = m_CurrentFocusNode;
}

void ScenesNavigation::OnDragUpdate(Vector2 delta) {
  if (IsAllowDrag() && m_Drag.Follow(delta, _DRAG_THRESHOLD)) UpdateSceneFocus();
}

void ScenesNavigation::OnDragComplete() {
  if (!m_Drag.Release(IsAllowDrag())) return;
  const auto settled = [](float offset) {
    // 100 of 300 is over 0.3 and goes on to 300; -60 goes back to 0.
    return std::abs(offset) / _DragLen > kCompletingFraction ? std::copysign(_DragLen, offset) : 0;
  };
  const Vector3 target(settled(m_Drag.delta.x), settled(m_Drag.delta.y), 0);
  _DeltaLerpTween =
      Tween::Vector(Vector3(m_Drag.delta, 0), target, kReleaseSeconds, Bind(this, &ScenesNavigation::Glide))
          .OnComplete(Bind(this, &ScenesNavigation::ResetDrag));
}

void ScenesNavigation::ResetDrag() {
  std::exchange(_DeltaLerpTween, {}).Kill();
  m_Drag.state = SceneDragStateEnum::Nil;
}

void ScenesNavigation::UpdateSceneFocus() {
  // A vertical drag is tracked and released too, but moves nothing.
  if (!m_Drag.IsHorizontal()) return;
  using enum ScenesNavHelper::Direction;
  // A finger moving right, a positive x, brings in the left neighbour.
  const auto neighbour = ScenesNavHelper::Get(_SceneWhenDratStart, m_Drag.delta.x > 0 ? Left : Right);
  BaseSceneNode::Move(_SceneWhenDratStart, neighbour, std::abs(m_Drag.delta.x) / _DragLen);
}

void ScenesNavigation::Glide(Vector3 delta) {
  m_Drag.delta = Vector2(delta);
  UpdateSceneFocus();
}

Ref<BaseSceneNode> ScenesNavHelper::Get(const Ref<BaseSceneNode>& from, Direction dir) {
  if (!from) return nullptr;
  return dir == Direction::Left ? from->left() : from->right();
}

void ScenesNavHelper::TweenMove(Direction dir, float duration) {
  const Ref<BaseSceneNode> from = ScenesNavigation::currentFocusNode();
  if (!from || m_ActiveTween.IsPlaying()) return;
  ScenesNavigation::_DragEnable = false;
  // Both ends are fixed before the tween starts, so a change of focus during it does not alter
  // them.
  const auto step = [from, to = Get(from, dir)](float lerp) { BaseSceneNode::Move(from, to, lerp); };
  m_ActiveTween = Tween::Number(0, 1, duration, step).SetEase(Ease::Linear).OnComplete([] {
    ScenesNavigation::_DragEnable = true;
  });
}
