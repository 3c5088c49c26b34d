#pragma once

#include "engine/render/DrawOrder.h"

// Its children are neither drawn nor hit outside its rectangle. The clip is upright even when the node is rotated.
class RectClip : public DrawModifier {
  COMPONENT(RectClip, DrawModifier)

 public:
  void Modify(DrawScope& scope) override { scope.clip = scope.clip.Intersection(node()->WorldRect()); }
  bool AppliesLast() const override { return true; }
};
