#pragma once

#include "core/GameBase.h"
#include "engine/animation/Animator.h"

// A body animation that a character has been asked to play.
struct AnimatorPlayInfo {
  std::string m_ClipName;
  int m_Layer = -1;
  float m_NormalizedTime = 0;
  float m_AnimEventTimer = 1;
  Action<> m_CallBack;
};

// Calls back once when an animator reaches a point of a clip, then removes itself:
//   AnimatorEventCT::NewCT(animator, "Flip")->SetAnimEvent(Bind(this, &Card::Flipped))->Play();
// When the state is left early it stays armed. Animators have one layer, so every layer number means the same.
class AnimatorEventCT : public GameBase {
  COMPONENT(AnimatorEventCT, GameBase)

 public:
  // Empty when there is no host or it has no such state.
  static Ref<AnimatorEventCT> NewCT(const Ref<Animator>& host, const std::string& name, int layer = 0);
  // Removes every callback that is armed on the host, without running it: for a figure that goes back to a pool.
  static void DropPending(const Ref<Animator>& host);

  void Init(const Ref<Animator>& host, const std::string& animName);
  // `animEventTimer` is a fraction of the clip.
  Ref<AnimatorEventCT> SetAnimEvent(Action<> action, float animEventTimer = 1);
  void Play(int layer = -1, float normalizedTime = 0);
  // Runs the callback now, if it has not run yet.
  void OnAnimEvent();

  void OnPauseToggle() override {}
  void OnDestroyed() override { RemoveEvent(); }

 private:
  void RemoveEvent();

  std::string m_AnimName;
  Ref<Animator> m_Animator;
  Action<> m_OnAnimEvent;
  int m_AnimationEvent = 0;
};
