#pragma once

#include "engine/tween/Tween.h"

// Makes the progress bar on its node move smoothly through a wait that is counted in whole seconds.
class GlidingBar : public Component {
  COMPONENT(GlidingBar, Component)

 public:
  // Call it once a second: the bar glides to where it will be a second from now.
  void Advance(int64_t secondsLeft, int64_t secondsInAll);
  // The next Advance first puts the bar in its place.
  void Reset();
  void OnDisabled() override { Reset(); }

 private:
  bool m_IsPlaced = false;
  Tween m_Glide;
};
