#pragma once

#include "core/EGameView.h"
#include "core/GameBase.h"

class ViewBase;

// Where the camera stands to show a scene view. One node has the focus at a time; a view's own node type opens its
// window in OnFocus, after the base's work, and closes it in LoseFocust.
class BaseSceneNode : public BaseMonoClass {
  COMPONENT(BaseSceneNode, BaseMonoClass)

 public:
  // The neighbours that a swipe leads to: `left` when the finger moves right.
  virtual Ref<BaseSceneNode> left() const { return nullptr; }
  virtual Ref<BaseSceneNode> right() const { return nullptr; }
  virtual Ref<BaseSceneNode> top() const { return nullptr; }
  virtual Ref<BaseSceneNode> bottom() const { return nullptr; }
  virtual EGameView viewType() const { return EGameView::View_Main; }
  virtual void OnFocus();
  // A swipe calls it again and again.
  virtual void LoseFocust() {}
  virtual bool CanFocusThis() const { return true; }

  // The view on this node or above it.
  Ref<ViewBase> viewBase() const;

  // Puts the camera here at once. On the node that has the focus, only an offset other than zero does anything.
  void Focus(Vector3 offset = {});
  // Focuses the node of that view. False when the view is not open.
  static bool FocusView(EGameView view);

  static void SetCameraFocus(Vector3 targetPos);
  // Back to the focused node.
  static void SetCameraFocus();
  // Puts the camera part of the way between two nodes, and hands the focus over at the ends.
  static void Move(const Ref<BaseSceneNode>& from, const Ref<BaseSceneNode>& to, float lerp);
};
