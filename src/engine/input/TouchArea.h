#pragma once

#include "engine/scene/Component.h"

// An invisible shape by which the SceneSelectable on its node, or the nearest above, is touched: a circle when it has
// a radius, else a box. In its node's units.
class TouchArea : public Component {
  COMPONENT(TouchArea, Component, box, radius, offset)

 public:
  // Those that are enabled.
  static const std::vector<Ref<TouchArea>>& All();

  bool Contains(Vector2 worldPoint) const;
  Rect WorldBounds() const;

  void OnEnabled() override;
  void OnDisabled() override;

  Vector2 box{1};
  float radius = 0;
  Vector2 offset;

 private:
  Rect LocalBounds() const;
};
