#pragma once

#include "engine/render/DrawOrder.h"

// Draws the widgets below it in hierarchy order, at one place of the draw order.
// The outermost canvas is the screen: 640 x 1138 units, kept in front of the camera. A canvas inside another does
// nothing unless it overrides sorting; then it takes a place of its own, free of the clips around it.
class Canvas : public DrawModifier {
  COMPONENT(Canvas, DrawModifier, sortingLayer, sortingOrder, overrideSorting, worldSpace)

 public:
  bool IsRootCanvas() const;
  // Happens by itself every frame; call it when a widget's world position is needed right after the camera has moved.
  void FollowCamera();

  void OnEnabled() override { FollowCamera(); }
  void LateFrameTick() override { FollowCamera(); }
  void Modify(DrawScope& scope) override;

  SortingLayer sortingLayer = SortingLayer::UI;
  int sortingOrder = 0;
  bool overrideSorting = false;
  // For widgets that belong to a scene object: the canvas keeps the place, size and scale of its node.
  bool worldSpace = false;

 private:
  // The answer of IsRootCanvas, which holds while the shape of the tree stays.
  mutable uint64_t m_RootKnownAt = ~uint64_t{0};
  mutable bool m_Root = false;
};
