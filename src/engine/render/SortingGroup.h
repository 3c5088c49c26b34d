#pragma once

#include "engine/render/DrawOrder.h"

// Sorts what is below it among itself, and gives it one place in the draw order at the node's depth, so that two
// figures never interleave. Inside a canvas that place follows the hierarchy, as for a widget.
// A group on the layer Foreground or UI that outranks the outermost group or canvas around it breaks out of them and
// of their clips: that is how anything is lifted above a mask.
class SortingGroup : public DrawModifier {
  COMPONENT(SortingGroup, DrawModifier, sortingLayer, sortingOrder)

 public:
  void Modify(DrawScope& scope) override { scope.BeginSortingGroup(*node(), sortingLayer, sortingOrder); }

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
};

// Shows scene objects, such as a figure, inside a screen: its children are in world units, and are clipped, faded and
// covered like widgets.
class SceneInset : public SortingGroup {
  COMPONENT(SceneInset, SortingGroup, zoom)

 public:
  void OnCreated() override { node()->SetLocalScale(Vector3(Vector2(kUnitsPerWorldUnit * zoom), 1)); }

  float zoom = 1;
};
