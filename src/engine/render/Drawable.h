#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

class Painter;

inline constexpr float kUnitsPerWorldUnit = 100;

// A component that shows something. DrawOrder explains what covers what.
class Drawable : public Component {
  COMPONENT(Drawable, Component, color, grey, sortingLayer, sortingOrder)

 public:
  // Only called when a picture is wanted, so game logic must not depend on it.
  virtual void Draw(Painter& painter) const = 0;
  // Works out, on the main thread, whatever Draw would otherwise work out lazily: a frame then calls Draw for
  // different drawables on several threads at once, and Draw only reads.
  virtual void PrepareToDraw() const {}
  // Whether it catches a pointer at that point of the world; clips and canvas groups are not its concern.
  virtual bool IsHit(Vector2 worldPoint) const { return false; }
  // How many of the units it draws in make one unit of its node.
  virtual float UnitsPerLocalUnit() const { return 1; }

  void SetAlpha(float alpha) { color.a = alpha; }

  Color color;
  bool grey = false;
  // Inside a canvas, the hierarchy decides instead.
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

 private:
  friend class Renderer;
  Vector2 m_LastDrawnScale;
  bool m_ResizedLastFrame = false;
};
