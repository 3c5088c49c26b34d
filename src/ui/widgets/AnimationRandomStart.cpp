#include "ui/widgets/AnimationRandomStart.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"

REGISTER(AnimationRandomStart)

void AnimationRandomStart::OnEnabled() {
  // A source of its own, so that scenery does not use up the game's draws.
  static RandomSource random;
  if (anim && !stateName.empty()) anim->Play(stateName, random.Range(0.0f, 1.0f));
}
