/*
 * Joins a character's logic to its visible role, and routes walking to the agent and animation to
 * the body. OnCreate attaches the role, SetTargetStartPos places the character, and Retire undoes
 * the ties so that the role can go back to its pool. The view, the base speed and the factors meet
 * in UpdateRealitySpeed, which has to run whenever one of them changes. Animation requests wait in
 * a single slot until the next FrameTick.
 */
#include "characters/nodes/CharacterNode.h"

#include <utility>

#include "characters/nodes/CharacterBehaviour.h"
#include "core/EngineExtensions.h"
#include "core/GameAccel.h"
#include "core/MEventCentre.h"
#include "ui/scene/ObjFor25D.h"

REGISTER(CharacterNode)
REGISTER(CharacterBehaviour)

void CharacterNode::OnCreate(const std::string& insId, const Ref<Node>& roleIns) {
  m_InsId = insId;
  m_RoleIns = roleIns;
  m_Shadow = FindChild_ByName(roleIns, "Shadow");
  boneNode = roleIns->GetComponent<CharacterBoneNode>();
  roleIns->SetParent(m_InsParentNode, false);
  roleIns->SetActive(true);
  // animator() goes through boneNode, so this has to follow the lookup above.
  m_NavAgent->SetAnimator(animator());
}

void CharacterNode::Retire() {
  m_NavAgent->Retire();
  RemoveTapArea();
  StopAllRoutines();
  // The role will be used again, so it gets its shadow back. This and the animator line below work
  // only while m_Shadow and boneNode are still set.
  SetShadowVisible(true);
  if (animator()) AnimatorEventCT::DropPending(animator());
  onUseStart = onUseEnd = nullptr;
  boneNode = nullptr;
  m_RoleIns = m_Shadow = nullptr;
  SetEnabled(false);
}

// The speed is a stored product that nobody polls, so a change of the game's acceleration has to
// trigger a new calculation.
void CharacterNode::OnEnabled() {
  MEventCentre::AddListener(MEventType::OnGameAccelChanged_NoArgs,
                            Bind(this, &CharacterNode::OnGameAccelChanged_NoArgs));
}

void CharacterNode::OnDisabled() {
  MEventCentre::RemoveListener(MEventType::OnGameAccelChanged_NoArgs,
                               Bind(this, &CharacterNode::OnGameAccelChanged_NoArgs));
}

void CharacterNode::SetCurView(EGameView view) {
  // The new view is stored first, because the hook, the scale, the bubbles and the speed below all
  // read curView.
  const EGameView from = std::exchange(curView, view);
  OnViewChanged(from);
  if (boneNode) boneNode->m_CharacterSkin->node()->SetLocalScale(GetCurViewScale());
  SetBubbleNodePos();
  UpdateRealitySpeed();
}

Vector3 CharacterNode::GetCurViewScale() const {
  const auto found = std::ranges::find(m_InViewSceneScale, curView, &CharacterSceneScale::m_view);
  return found == m_InViewSceneScale.end() ? Vector3(1) : found->m_Scale;
}

void CharacterNode::SetBubbleNodePos() { PlaceBubble(m_EmojiBubbleNode, m_EmojiBubbleOffset); }

void CharacterNode::PlaceBubble(const Ref<Component>& bubble, Vector3 offset) const {
  // The offset shrinks with the figure: 2 up at a scale of 0.5 becomes 1 up.
  if (bubble) bubble->node()->SetLocalPosition(offset * GetCurViewScale());
}

void CharacterNode::SetBaseMoveSpeed(float speed) {
  m_BaseMoveSpeed = speed;
  UpdateRealitySpeed();
}

void CharacterNode::UpdateRealitySpeed() {
  // An acceleration of 2, a base of 1.5, a time scale of 1 and a factor of 0.8 give 2.4, for the
  // legs as for the walk.
  m_NowAnimSpeed = GameAccel::GetFinalAccel(curView) * m_BaseMoveSpeed * GameAccel::timeScale() * SpeedBufferFactor();
  m_NavAgent->SetMoveSpeed(m_NowAnimSpeed);
  if (const Ref<Animator> body = animator()) body->speed = m_NowAnimSpeed;
}

void CharacterNode::PlayAnim(const std::string& clipName, int layer, float normalizedTime) {
  PlayAnim(clipName, {}, 1, layer, normalizedTime);
}

void CharacterNode::PlayAnim(const std::string& clipName, Action<> onAnimEvent, float animEventTimer, int layer,
                             float normalizedTime) {
  m_WaitePlayAnim = {clipName, layer, normalizedTime, animEventTimer, std::move(onAnimEvent)};
  WakeFrameTicks();
}

void CharacterNode::FrameTick() {
  TryPlayAnim();
  if (!m_WaitePlayAnim) SleepFrameTicks();
}

void CharacterNode::TryPlayAnim() {
  if (!m_WaitePlayAnim) return;
  // The slot is emptied before anything runs, so a callback may call PlayAnim again; FrameTick
  // then finds the new request and stays awake.
  const AnimatorPlayInfo request = *std::exchange(m_WaitePlayAnim, std::nullopt);
  const Ref<Animator> body = animator();
  if (!request.m_CallBack) {
    if (body) body->Play(request.m_ClipName, request.m_NormalizedTime);
  } else if (const auto event = AnimatorEventCT::NewCT(body, request.m_ClipName)) {
    event->SetAnimEvent(request.m_CallBack, request.m_AnimEventTimer)->Play(request.m_Layer, request.m_NormalizedTime);
  } else {
    // There is no clip to wait for, so the callback runs now, or whoever waits for it would wait
    // forever.
    request.m_CallBack();
  }
}

void CharacterNode::SetShadowVisible(bool visible) {
  if (m_Shadow) m_Shadow->SetActive(visible);
}

void CharacterNode::SetDepthSorting(bool enabled) { GetComponent<ObjFor25D>()->SetEnabled(enabled); }

void CharacterNode::AddTapArea(Action<> onTap) {
  m_TapArea->onTap.Clear();
  m_TapArea->onTap.Add(onTap);
  m_TapArea->SetActive(true);
}

void CharacterNode::RemoveTapArea() {
  m_TapArea->onTap.Clear();
  m_TapArea->SetActive(false);
}

void CharacterNode::SetTargetStartPos(Vector3 position, const Ref<Node>& container) {
  node()->SetParent(container, false);
  TargetPos() = position;
  // Hands over the role as the figure to turn, so OnCreate has to come first.
  m_NavAgent->InitNavAgent(position, m_RoleIns);
}

void CharacterNode::AddDestination(Vector3 position, Action<> onArrive) {
  // Recorded at once, even if the point only joins the queue: while walking to A with B added,
  // GetCurTargetPos already gives B, and the agent's Destination still gives A.
  TargetPos() = position;
  m_NavAgent->AddDestination(position.x, position.y, std::move(onArrive));
}

void CharacterNode::ChangeTargetPos(Vector3 position, Action<> onArrive) {
  TargetPos() = position;
  m_NavAgent->SetMovePoint(position.x, position.y, std::move(onArrive));
}
