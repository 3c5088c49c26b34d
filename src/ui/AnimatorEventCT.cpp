/*
 * Arms a one-shot callback at a point of an animator's clip: NewCT adds the component to the
 * animator's own node, SetAnimEvent registers the event, and Play starts the state. Firing,
 * dropping and destruction each go through RemoveEvent, so the animator keeps no event for a
 * component that is gone.
 */
#include "ui/AnimatorEventCT.h"

REGISTER(AnimatorEventCT)

Ref<AnimatorEventCT> AnimatorEventCT::NewCT(const Ref<Animator>& host, const std::string& name, int) {
  if (!host || !host->HasState(name)) return nullptr;
  const auto component = host->node()->AddComponent<AnimatorEventCT>();
  component->Init(host, name);
  return component;
}

void AnimatorEventCT::DropPending(const Ref<Animator>& host) {
  if (!host) return;
  for (const auto& pending : host->node()->GetComponents<AnimatorEventCT>()) {
    pending->RemoveEvent();
    DestroyComponentImmediate(pending);
  }
}

void AnimatorEventCT::Init(const Ref<Animator>& host, const std::string& animName) {
  RemoveEvent();
  m_Animator = host;
  m_AnimName = animName;
  m_OnAnimEvent = nullptr;
}

Ref<AnimatorEventCT> AnimatorEventCT::SetAnimEvent(Action<> action, float animEventTimer) {
  RemoveEvent();
  m_OnAnimEvent = std::move(action);
  m_AnimationEvent = m_Animator->AddEvent(m_AnimName, animEventTimer, Bind(this, &AnimatorEventCT::OnAnimEvent));
  return this;
}

void AnimatorEventCT::Play(int, float normalizedTime) { m_Animator->Play(m_AnimName, normalizedTime); }

void AnimatorEventCT::OnAnimEvent() {
  RemoveEvent();
  DestroyComponent(this);
  // The callback runs last, after the event is removed, so it can arm a new one on the same
  // animator.
  std::exchange(m_OnAnimEvent, nullptr)();
}

void AnimatorEventCT::RemoveEvent() {
  if (m_Animator) m_Animator->RemoveEvent(std::exchange(m_AnimationEvent, 0));
}
