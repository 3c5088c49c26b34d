#pragma once

#include "engine/render/DrawOrder.h"

// On every popup: while it lies under the shared mask and a dimming popup stands above it, the popup is hidden and
// deaf to taps, so that only the popups above the mask show their titles and close buttons. It stays open and keeps
// running underneath, and shows again as soon as that changes, whoever moves the mask.
class PopCover : public DrawModifier {
  COMPONENT(PopCover, DrawModifier)

 public:
  void Modify(DrawScope& scope) override;
  bool IsCovered() const;
};
