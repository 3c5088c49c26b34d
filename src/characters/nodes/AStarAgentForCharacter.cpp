/*
 * Drives a NavAgent through one current walk and a queue of later ones. The public calls only
 * record what is wanted and wake the tick; FrameTick then notices the end of a walk, starts the
 * next, turns the figure, tells the animator the speed and runs the arrival callback last. A walk
 * is under way while m_NavMovingInfo is set, and isMoving says whether it may progress.
 * InitNavAgent has to come before SetMovePoint or AddDestination.
 */
#include "characters/nodes/AStarAgentForCharacter.h"

#include "engine/nav/NavAgent.h"

REGISTER(AStarAgentForCharacter)

namespace {

constexpr const char* c_animatorParams_moveSpeed = "moveSpeed";
constexpr const char* kIdle = "Animation_Idle";
// A corner that lies less far to the side than this does not turn the figure, or it would flicker on a steep path.
constexpr float kTurnDistance = 0.124f;

}  // namespace

void AStarAgentForCharacter::InitNavAgent(Vector3 firstPos, const Ref<Node>& characterForMove) {
  m_NavMovingInfo.reset();
  m_Agent->Stop();
  node()->SetPosition(firstPos);
  m_CharacterTran = characterForMove;
  m_IsEnable = isInited = true;
  WakeFrameTicks();
}

void AStarAgentForCharacter::Retire() {
  m_NavMovingInfo.reset();
  m_NavQueue.clear();
  m_Agent->Stop();
  m_CharacterTran = nullptr;
  m_Animator = nullptr;
  SetEnabled(false);
}

void AStarAgentForCharacter::RequireInited() const {
  if (!isInited) throw std::logic_error("NavCharacter 需要初始化");
}

bool AStarAgentForCharacter::IsWalkingTo(Vector2 point) const {
  return m_NavMovingInfo && IsTooClose(m_NavMovingInfo->destination, point);
}

bool AStarAgentForCharacter::ReplaceQueuedCallback(Vector2 point, const Action<>& callback) {
  // Only the head of the queue is compared, so a point that waits further back can be queued a
  // second time.
  if (m_NavQueue.empty() || !IsTooClose(m_NavQueue.front().destination, point)) return false;
  m_NavQueue.front().callBack = callback;
  return true;
}

// While walking to A with B next in the queue, a call for B leaves the walk to A alone and only
// swaps B's callback. A call for some other point C drops the walk to A, and A's callback never
// runs.
void AStarAgentForCharacter::SetMovePoint(float x, float y, Action<> arriveCallback) {
  RequireInited();
  if (IsWalkingTo({x, y})) {
    m_NavMovingInfo->callBack = std::move(arriveCallback);
  } else if (!ReplaceQueuedCallback({x, y}, arriveCallback)) {
    SetDestination({{x, y}, std::move(arriveCallback)});
  }
}

void AStarAgentForCharacter::AddDestination(float x, float y, Action<> arriveCallback) {
  RequireInited();
  if (IsWalkingTo({x, y}) || ReplaceQueuedCallback({x, y}, arriveCallback)) return;
  m_NavQueue.push_back({{x, y}, std::move(arriveCallback)});
  WakeFrameTicks();
}

// Takes its argument by value, because Teleport passes the current walk itself and the queue
// passes an element that is about to be popped.
void AStarAgentForCharacter::SetDestination(NavInfo info) {
  m_Agent->SetDestination(info.destination);
  isMoving = true;
  SetAgentDir(node()->Position().x >= info.destination.x ? EAgentDir::Left : EAgentDir::Right);
  m_NavMovingInfo = std::move(info);
  WakeFrameTicks();
}

std::optional<Vector2> AStarAgentForCharacter::Destination() const {
  return m_NavMovingInfo ? std::optional(m_NavMovingInfo->destination) : std::nullopt;
}

void AStarAgentForCharacter::Teleport(Vector2 position) {
  m_Agent->Teleport(position);
  // Sets the same destination again, so that the agent heads there from its new position; the
  // callback is kept.
  if (m_NavMovingInfo) SetDestination(*m_NavMovingInfo);
}

void AStarAgentForCharacter::SetNavEnable(bool isEnable) {
  m_Agent->canSearch = m_Agent->canMove = m_IsEnable = isMoving = isEnable;
  UpdateAnimatorParameters();
  WakeFrameTicks();
}

void AStarAgentForCharacter::SetAgentDir(EAgentDir dir) {
  // Unmirrored, the figure looks left. The whole scale is written, so any other scale on this node
  // is lost.
  const Vector3 scale(dir == EAgentDir::Right ? -1 : 1, 1, 1);
  if (m_CharacterTran && m_CharacterTran->LocalScale() != scale) m_CharacterTran->SetLocalScale(scale);
}

void AStarAgentForCharacter::SetMoveSpeed(float speed) { m_Agent->maxSpeed = speed; }

void AStarAgentForCharacter::SetAnimator(const Ref<Animator>& host) {
  m_Animator = host;
  WakeFrameTicks();
}

void AStarAgentForCharacter::FrameTick() {
  if (!isInited) return SleepFrameTicks();
  // The callback is held back until the next walk, the direction and the animator are up to date,
  // so it may give new destinations or even retire the character. The check for sleep comes after
  // it, or a walk it has just asked for would go to sleep with the tick.
  const Action<> arrival = UpdateNavQueue();
  UdpateDirectionIfNeed();
  UpdateAnimatorParameters();
  if (arrival) arrival();
  if (HasNothingToDo()) SleepFrameTicks();
}

// Standing, with nothing queued, and the body already told that it stands.
bool AStarAgentForCharacter::HasNothingToDo() const {
  return !isInited || (!m_NavMovingInfo && !isMoving && m_NavQueue.empty() && (!m_Animator || _curSpeed == 0.0f));
}

// Gives the callback of a walk that has just ended.
Action<> AStarAgentForCharacter::UpdateNavQueue() {
  Action<> arrival;
  if (m_NavMovingInfo) {
    // A walk switched off by SetNavEnable stays pending and is not taken for an arrival. One for
    // which the agent has no path counts as ended, so the queue moves on.
    if (!isMoving || (m_Agent->HasPath() && !m_Agent->ReachedEndOfPath())) return {};
    arrival = std::exchange(m_NavMovingInfo, std::nullopt)->callBack;
  }
  // Has to come before the queue is looked at, since SetDestination sets it to true again.
  isMoving = false;
  if (!m_NavQueue.empty()) {
    SetDestination(std::move(m_NavQueue.front()));
    m_NavQueue.pop_front();
  }
  return arrival;
}

void AStarAgentForCharacter::UdpateDirectionIfNeed() {
  if (!isMoving) return;
  const float leftwards = m_Agent->Position().x - m_Agent->SteeringTarget().x;
  // Steers by the next corner, not the destination: a corner 0.5 to the left turns the figure
  // left, one 0.1 to the left leaves it as it was.
  if (std::abs(leftwards) >= kTurnDistance) SetAgentDir(leftwards > 0 ? EAgentDir::Left : EAgentDir::Right);
}

void AStarAgentForCharacter::UpdateAnimatorParameters() {
  // Both are tested because SetNavEnable(true) sets isMoving even for a character with no walk.
  const float speed = isMoving && m_NavMovingInfo ? m_Agent->maxSpeed : 0;
  if (speed == _curSpeed || !m_Animator) return;
  _curSpeed = speed;
  m_Animator->SetFloat(c_animatorParams_moveSpeed, speed);
  // So that people who stand together do not breathe in step.
  if (speed <= 0 && m_Animator->IsInState(kIdle) && !m_Animator->HasRequest()) m_Animator->Play(kIdle, Random::Value());
}
