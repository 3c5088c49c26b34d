#pragma once

#include "engine/Engine.h"

// The base of the game's own components.
class BaseMonoClass : public Component {
  COMPONENT(BaseMonoClass, Component)
};

// A component that can be paused.
class GameBase : public BaseMonoClass {
  COMPONENT(GameBase, BaseMonoClass)

 public:
  // Calls OnPauseToggle when the state changes.
  void SetPause(bool pause);
  virtual void OnPauseToggle() = 0;

  bool IsPause = false;
};
