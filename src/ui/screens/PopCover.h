#pragma once

#include "engine/render/DrawOrder.h"

// Hides a popup, and keeps taps from it, while a dimming popup stands over it: only the top popup's title and close
// button show. The popup stays open and keeps running underneath.
class PopCover : public DrawModifier {
  COMPONENT(PopCover, DrawModifier)

 public:
  void Modify(DrawScope& scope) override;

  bool isCovered = false;
};
