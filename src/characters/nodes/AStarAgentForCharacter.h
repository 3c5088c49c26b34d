#pragma once

#include <deque>

#include "characters/nodes/IUsableSlot.h"
#include "engine/animation/Animator.h"

class NavAgent;

// One destination of a walk.
struct NavInfo {
  Vector2 destination;
  Action<> callBack;
};

// Walks a character to one destination after another, turns its figure to face the way and tells the body how fast it
// goes. An arrival callback never runs inside the call that gave it.
class AStarAgentForCharacter : public Component {
  COMPONENT(AStarAgentForCharacter, Component, m_IgnoreMoveThreshold, m_Agent)

 public:
  // Puts the character there and forgets the current walk, but not the queue. Walking before it throws.
  void InitNavAgent(Vector3 firstPos, const Ref<Node>& characterForMove);
  // Replaces the current walk; the queue follows afterwards. For the point being walked to, or the next in the queue,
  // it only replaces the callback.
  void SetMovePoint(float x, float y, Action<> arriveCallback = {});
  // Joins the queue. For the point being walked to it does nothing, and the new callback is lost.
  void AddDestination(float x, float y, Action<> arriveCallback = {});
  // The point being walked to, if any.
  std::optional<Vector2> Destination() const;
  // Puts the character there; it walks on to the same destination.
  void Teleport(Vector2 position);
  // Off, the character stands where it is and keeps its destinations.
  void SetNavEnable(bool isEnable);
  void SetAgentDir(EAgentDir dir);
  void SetMoveSpeed(float speed);
  void SetAnimator(const Ref<Animator>& host);
  bool IsTooClose(Vector2 a, Vector2 b) const { return glm::distance(a, b) <= m_IgnoreMoveThreshold; }
  bool isEnable() const { return m_IsEnable; }
  // Drops every destination and callback, and lets go of the figure.
  void Retire();

  void FrameTick() override;

  // Set only from here: the tick sleeps while the character stands with nowhere to go, and these wake it.
  bool isInited = false;
  bool isMoving = false;

 private:
  void RequireInited() const;
  bool IsWalkingTo(Vector2 point) const;
  bool ReplaceQueuedCallback(Vector2 point, const Action<>& callback);
  void SetDestination(NavInfo info);
  Action<> UpdateNavQueue();
  void UdpateDirectionIfNeed();
  void UpdateAnimatorParameters();
  // Whether a tick would do nothing until one of the setters above is called.
  bool HasNothingToDo() const;

  float m_IgnoreMoveThreshold = 0.01f;
  Ref<NavAgent> m_Agent;
  Ref<Node> m_CharacterTran;
  Ref<Animator> m_Animator;
  std::optional<NavInfo> m_NavMovingInfo;
  std::deque<NavInfo> m_NavQueue;
  std::optional<float> _curSpeed;  // What the body was told last.
  bool m_IsEnable = false;
};
