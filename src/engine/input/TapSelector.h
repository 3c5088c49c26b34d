#pragma once

#include "engine/input/SceneSelectable.h"

class DrawOrder;

// Selects the scene object that the finger goes down on: the one drawn topmost, unless UI is drawn above it.
class TapSelector {
 public:
  // From now on only this object can be selected, even through UI, and any release counts as a tap on it.
  static void RestrictTo(const Ref<SceneSelectable>& target);
  static void ClearRestriction() { RestrictTo(nullptr); }
  static Ref<SceneSelectable> Target();

  // What a finger going down at this screen position would select.
  static Ref<SceneSelectable> Pick(Vector2 position);
  static Ref<SceneSelectable> Pick(Vector2 position, const DrawOrder& order);

  // Called by Input once a frame, with what a new press picked.
  static void Dispatch(const Ref<SceneSelectable>& touched);
};
