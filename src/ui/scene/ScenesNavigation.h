#pragma once

#include "engine/tween/Tween.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/scene/SceneDrag.h"

// Knows which scene node has the focus. An instance (MakeShared) also turns a horizontal swipe into a move to that
// node's neighbour.
class ScenesNavigation : public Object {
 public:
  static Ref<BaseSceneNode> currentFocusNode() { return m_CurrentFocusNode; }
  // For BaseSceneNode::Focus.
  static void SetCurrentFocusNode(const Ref<BaseSceneNode>& node);
  // False while no node has the focus.
  static bool IsFocused(EGameView view) { return m_CurrentFocusNode && m_CurrentFocusNode->viewType() == view; }

  void AddListener();
  void RemoveListener();
  bool IsAllowDrag() const { return _DragEnable; }
  bool _IsDraging() const { return m_Drag.state != SceneDragStateEnum::Nil; }

  void OnDragStart();
  void OnDragUpdate(Vector2 delta);
  void OnDragComplete();
  void ResetDrag();

  static inline Ref<BaseSceneNode> lastFocusNode;
  static inline bool _DragEnable = true;

 private:
  static constexpr float _DRAG_THRESHOLD = 10;
  static constexpr float _DragLen = 300;  // The length of swipe that goes all the way to the neighbour.

  void UpdateSceneFocus();
  void Glide(Vector3 delta);

  static inline Ref<BaseSceneNode> m_CurrentFocusNode;
  SceneDrag m_Drag;
  Tween _DeltaLerpTween;
  Ref<BaseSceneNode> _SceneWhenDratStart;
};

// The move to a neighbour as a timed animation.
class ScenesNavHelper {
 public:
  enum class Direction { Left, Right };

  static Ref<BaseSceneNode> Get(const Ref<BaseSceneNode>& from, Direction dir);
  static void TweenMove(Direction dir, float duration);

 private:
  static inline Tween m_ActiveTween;
};
