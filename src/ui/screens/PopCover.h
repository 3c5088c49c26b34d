#pragma once

#include "engine/render/DrawOrder.h"

// On a popup: while it lies under the shared mask and a dimming popup stands above it, the popup is hidden and
// deaf to taps, so that only the popups above the mask show their titles and close buttons. It stays open and keeps
// running underneath, and shows again as soon as that changes, whoever moves the mask. The popup manager gives it to
// a popup the first time the popup lies under the dim.
class PopCover : public DrawModifier {
  COMPONENT(PopCover, DrawModifier)

 public:
  void Modify(DrawScope& scope) override;
  bool IsCovered() const;
  // Whether that popup, a child of the popup layer, lies under the dim; heeding the tutorial, not while it points
  // into that popup and into none above.
  static bool IsUnderTheDim(const Ref<Node>& popup, bool heedTutorial);
};
