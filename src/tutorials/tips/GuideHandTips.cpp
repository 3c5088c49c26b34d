/*
 * Shows a pointing glove that taps at a spot, follows a node or slides along a path. A plain tap
 * places the glove once and may set a countdown that FrameTick runs down. Tracing and sliding run
 * as the kMovement routine through Begin and Perform, which hide the glove and call onComplete
 * when the movement ends. HideHandTipClick clears the state of all of these, so Begin calls it
 * before a new movement.
 */
#include "tutorials/tips/GuideHandTips.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

REGISTER(GuideHandTips)

namespace {

// The animator's flags.
constexpr const char *kTapping = "Click", *kQuickTapping = "LoopClick", *kSliding = "ClickPath";
constexpr const char* kMovement = "Movement";
constexpr float kSlideSpeed = 3, kArrivalDistance = 0.2f, kTouchSeconds = 1;
// Where on the screen (0 to 1 from the bottom left) the glove turns, so that it stays on the screen and off the buttons
// along the edges above and beside what it points at: past this to the right it comes from the left, past this up it
// comes from below.
constexpr float kHandTurnsLeftPast = 0.72f, kHandTurnsUpPast = 0.66f;

}  // namespace

void GuideHandTips::ShowHandTip(Vector2 position, int loopTimes) { Tap(kTapping, position, loopTimes); }

void GuideHandTips::ShowHandTipQuick(Vector2 position, int loopTimes) { Tap(kQuickTapping, position, loopTimes); }

void GuideHandTips::ShowHandTipsTrace(const Ref<Node>& target, float clickTimes, Vector3 offset, Action<> onComplete) {
  Begin(kTapping, Trace(target, offset, clickTimes), std::move(onComplete));
}

void GuideHandTips::ShowHandTipsTraceQuick(const Ref<Node>& target, Vector3 offset, float clickTimes,
                                           Action<> onComplete) {
  Begin(kQuickTapping, Trace(target, offset, clickTimes), std::move(onComplete));
}

void GuideHandTips::ShowHandTipsSlipPath(std::vector<Vector3> _path, float clickTimes, Action<> onComplete) {
  Begin(kSliding, Slide(_path, clickTimes), std::move(onComplete));
  // Set after Begin, which clears m_SlidePath through HideHandTipClick. Slide has been given its
  // own copy of the path by then, so this one can be moved.
  m_SlidePath = std::move(_path);
}

void GuideHandTips::HideHandTipClick() {
  StopRoutine(kMovement);
  m_handTipInfo.reset();
  m_SlidePath.clear();
  for (const char* manner : {kTapping, kQuickTapping, kSliding}) _ClickHandTipAnimator->SetBool(manner, false);
}

bool GuideHandTips::IsShowing() const {
  return _ClickHandTipAnimator->GetBool(kTapping) || _ClickHandTipAnimator->GetBool(kQuickTapping);
}

bool GuideHandTips::IsSliding() const { return !m_SlidePath.empty(); }

void GuideHandTips::FrameTick() {
  if (!m_handTipInfo) return;
  m_handTipInfo->m_duration -= Time::DeltaTime();
  // Taken out before the call, as the callback may be HideHandTipClick, which resets m_handTipInfo
  // and would destroy the callback while it runs.
  if (m_handTipInfo->m_duration <= 0) std::exchange(m_handTipInfo, {})->endCallback();
}

void GuideHandTips::PlaceHand(Vector2 position) {
  _ClickHandTip->SetPosition(position);
  const Rect seen = Camera::VisibleRect();
  // An empty view would make the division below divide by zero.
  if (seen.IsEmpty()) return;
  // A view from -5 to 5 gives 0.8 for x = 3, which is past 0.72, so the glove is mirrored.
  const Vector2 along = (position - seen.min) / seen.Size();
  const Ref<Node> hand = _ClickHandTip->Find("Hand");
  if (hand) hand->SetLocalScale(Vector3(along.x > kHandTurnsLeftPast ? -1 : 1, along.y > kHandTurnsUpPast ? -1 : 1, 1));
}

void GuideHandTips::Tap(const char* manner, Vector2 position, int loopTimes) {
  PlaceHand(position);
  _ClickHandTipAnimator->SetBool(manner, true);
  if (loopTimes <= 0) return;
  CreateHandInfo(_ClickAnimClipTime * static_cast<float>(loopTimes), Bind(this, &GuideHandTips::HideHandTipClick));
}

void GuideHandTips::Begin(const char* manner, Routine movement, Action<> onComplete) {
  HideHandTipClick();
  _ClickHandTipAnimator->SetBool(manner, true);
  StartRoutine(kMovement, Perform(std::move(movement), std::move(onComplete)));
}

Routine GuideHandTips::Perform(Routine movement, Action<> onComplete) {
  co_await std::move(movement);
  // Hidden first, because onComplete may start another tip that a later hide would remove.
  HideHandTipClick();
  onComplete();
}

Routine GuideHandTips::Trace(Ref<Node> target, Vector3 offset, float clickTimes) {
  // The glove is placed anew each frame to follow a moving target. A target that goes away ends
  // the loop early, and Perform still calls onComplete.
  for (float elapsed = 0; target && elapsed <= clickTimes * _ClickAnimClipTime; elapsed += Time::DeltaTime()) {
    PlaceHand(Vector2(target->Position() + offset));
    co_await NextFrame();
  }
}

Routine GuideHandTips::Slide(std::vector<Vector3> path, float clickTimes) {
  co_await Touch(path.empty() ? Vector2() : Vector2(path.front()));
  size_t next = 0;
  // Each round adds one frame's time, so the seconds waited in Touch are not counted.
  for (float elapsed = 0; !path.empty() && elapsed <= clickTimes * _ClickAnimClipTime; elapsed += Time::DeltaTime()) {
    const Vector2 here(_ClickHandTip->Position()), way = Vector2(path[next]) - here;
    if (const float distance = glm::length(way); distance >= kArrivalDistance) {
      // With 2 units to go and a frame of 0.02 seconds the step is 0.06 / 2 = 0.03 of the way; the
      // cap of 1 keeps a long frame from overshooting the point.
      _ClickHandTip->SetPosition(here + way * std::min(1.0f, kSlideSpeed * Time::DeltaTime() / distance));
    } else if (++next == path.size()) {
      next = 0;
      // Off for one frame, so that the animator sees the flag turn on again in Touch.
      _ClickHandTipAnimator->SetBool(kSliding, false);
      co_await NextFrame();
      co_await Touch(Vector2(path.front()));
    }
    co_await NextFrame();
  }
}

// The finger comes down at the start of a slide; the glove keeps the side it took there all along.
Routine GuideHandTips::Touch(Vector2 start) {
  PlaceHand(start);
  _ClickHandTipAnimator->SetBool(kSliding, true);
  co_await WaitSeconds(kTouchSeconds);
}
