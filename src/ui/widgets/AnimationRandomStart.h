#pragma once

#include "core/GameBase.h"

class Animator;

// Starts a state somewhere in its clip, so that copies of one object do not move in step.
class AnimationRandomStart : public GameBase {
  COMPONENT(AnimationRandomStart, GameBase, anim, stateName)

 public:
  void OnEnabled() override;
  void OnPauseToggle() override {}

 private:
  OptionalRef<Animator> anim;
  std::string stateName;
};
