#include "tutorials/tips/GuideHandTips.h"

#include <algorithm>

#include "engine/animation/Animator.h"

REGISTER(GuideHandTips)

namespace {

// The animator's flags.
constexpr const char *kTapping = "Click", *kQuickTapping = "LoopClick", *kSliding = "ClickPath";
constexpr const char* kMovement = "Movement";
constexpr float kSlideSpeed = 3, kArrivalDistance = 0.2f, kTouchSeconds = 1;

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
  if (m_handTipInfo->m_duration <= 0) std::exchange(m_handTipInfo, {})->endCallback();
}

void GuideHandTips::Tap(const char* manner, Vector2 position, int loopTimes) {
  _ClickHandTip->SetPosition(position);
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
  HideHandTipClick();
  onComplete();
}

Routine GuideHandTips::Trace(Ref<Node> target, Vector3 offset, float clickTimes) {
  for (float elapsed = 0; target && elapsed <= clickTimes * _ClickAnimClipTime; elapsed += Time::DeltaTime()) {
    _ClickHandTip->SetPosition(Vector2(target->Position() + offset));
    co_await NextFrame();
  }
}

Routine GuideHandTips::Slide(std::vector<Vector3> path, float clickTimes) {
  co_await Touch(path.empty() ? Vector2() : Vector2(path.front()));
  size_t next = 0;
  for (float elapsed = 0; !path.empty() && elapsed <= clickTimes * _ClickAnimClipTime; elapsed += Time::DeltaTime()) {
    const Vector2 here(_ClickHandTip->Position()), way = Vector2(path[next]) - here;
    if (const float distance = glm::length(way); distance >= kArrivalDistance) {
      _ClickHandTip->SetPosition(here + way * std::min(1.0f, kSlideSpeed * Time::DeltaTime() / distance));
    } else if (++next == path.size()) {
      next = 0;
      _ClickHandTipAnimator->SetBool(kSliding, false);
      co_await NextFrame();
      co_await Touch(Vector2(path.front()));
    }
    co_await NextFrame();
  }
}

// The finger comes down at the start of a slide.
Routine GuideHandTips::Touch(Vector2 start) {
  _ClickHandTip->SetPosition(start);
  _ClickHandTipAnimator->SetBool(kSliding, true);
  co_await WaitSeconds(kTouchSeconds);
}
