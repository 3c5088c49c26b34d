/*
 * Turns pointer events into onDown, onUp and onClick and animates the button meanwhile. Enabling
 * builds the tweens into _ActiveTweens, paused, and starts the appear or the idle one; pointer
 * events then play them by type, and disabling kills them all. The press tween pauses the idle
 * one, and the release tween starts it again when it ends. A click does not pass through the
 * tweens, so onClick does not wait for them.
 */
#include "ui/widgets/UIButton.h"

#include "core/ExtendMethods.h"
#include "engine/input/CallReceiver.h"

REGISTER(UIButton)

void UIButton::OnCreated() {
  if (!_TweenNode) _TweenNode = node();
  // Read before the button's own tweens run, so that InitTweeners can return to it after an
  // animation was cut off halfway.
  _ScaleBase = _TweenNode->LocalScale();
  _AngleBase = _TweenNode->LocalRotation();
  if (!call.empty()) SetOnClick(Ref(this), Bind(this, [this] { CallReceiver(node(), call); }));
}

void UIButton::OnEnabled() {
  InitTweeners();
  if (!TryPlayTweener(UIButtonTweenType::Appear)) TryPlayTweener(UIButtonTweenType::Standby);
}

void UIButton::OnDisabled() {
  Base::OnDisabled();
  DisInitTweens();
  _isPointerDown = _IsDown = m_IsDrag = false;
}

void UIButton::OnPointerDown(const PointerEvent& event) {
  if (!m_UIBtnInteractable) return;
  Base::OnPointerDown(event);
  // A repeated press before a release, exit or disabling plays nothing and raises no second
  // onDown.
  if (std::exchange(_isPointerDown, true)) return;
  TryPlayTweener(UIButtonTweenType::OnDown, &UIButton::onDown);
  _IsDown = true;
}

void UIButton::OnPointerUp(const PointerEvent& event) {
  if (!m_UIBtnInteractable) return;
  Base::OnPointerUp(event);
  _isPointerDown = false;
  TryPlayTweener(UIButtonTweenType::OnUp, &UIButton::onUp);
  _IsDown = false;
}

void UIButton::OnPointerExit(const PointerEvent& event) {
  if (!m_UIBtnInteractable) return;
  Base::OnPointerExit(event);
  _isPointerDown = _IsDown = false;
}

void UIButton::OnPointerClick(const PointerEvent&) {
  if (!m_UIBtnInteractable || (m_DragIgnoreClick && m_IsDrag)) return;
  onClick.Invoke();
  _WaitUntilClickFlag = true;
}

void UIButton::ChangeStandbyEffect(UIStandby standby) {
  if (!_Inited) return;
  _ActiveTweens[UIButtonTweenType::Standby].Kill();
  _ActiveTweens.erase(UIButtonTweenType::Standby);
  _StandbyEffect = standby;
  // A stopped breath may have left the node at, say, 1.05 times its size. With an appear effect
  // the scale is left alone, as that tween may be running.
  if (!_ActiveTweens.contains(UIButtonTweenType::Appear)) _TweenNode->SetLocalScale(_ScaleBase);
  RefreshStandbyEffect();
  TryPlayTweener(UIButtonTweenType::Standby);
}

// A member routine keeps the button's fields alive, so the flag outlives a click that destroys it.
Routine UIButton::IWaitUntilClick(bool completeIfInvisible, float checkDeltaTime) {
  // Forgets a click made before the wait. A click between two checks is still seen, because the
  // flag stays set.
  _WaitUntilClickFlag = false;
  while (!_WaitUntilClickFlag) {
    co_await WaitSeconds(checkDeltaTime > 0 ? checkDeltaTime : Time::kFixedDeltaTime);
    if (completeIfInvisible && !(node() && node()->ActiveInHierarchy())) break;
  }
}

void UIButton::InitTweeners() {
  if (std::exchange(_Inited, true)) return;
  _TweenNode->SetLocalScale(_ScaleBase);
  _TweenNode->SetLocalRotation(_AngleBase);
  RefreshUIClickTweenType();
  RefreshStandbyEffect();
  RefreshAppearEffect();
}

void UIButton::RefreshUIClickTweenType() {
  if (_UIClickTweenType != UIClickTweenType::PressShrink) return;
  Prepare(UIButtonTweenType::OnDown,
          Tween::Scale(_TweenNode, _ScaleBase * 0.95f, _PressShrinkTime).OnStart(Bind(this, [this] {
            TryPauseTweener(UIButtonTweenType::Standby);
          })));
  Prepare(UIButtonTweenType::OnUp, Tween::Scale(_TweenNode, _ScaleBase, _PressShrinkTime));
}

void UIButton::RefreshStandbyEffect() {
  const auto breathe = [this](float scale, float seconds) {
    return Tween::Scale(_TweenNode, _ScaleBase * scale, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
  };
  constexpr float kShakeDegrees = 30, kSwingSeconds = 0.05f, kRestSeconds = 2;
  switch (_StandbyEffect) {
    case UIStandby::None:
      return;
    case UIStandby::Breath:
      return Prepare(UIButtonTweenType::Standby, breathe(1.1f, 1));
    case UIStandby::LittleBreath:
      return Prepare(UIButtonTweenType::Standby, breathe(1.03f, 0.5f));
    case UIStandby::ShakeRotate:
      // Counting each yoyo loop as one swing, ten swings of 0.05 seconds take half a second, and
      // the two seconds of rest make a round of 2.5.
      return Prepare(UIButtonTweenType::Standby,
                     Sequence::Create()
                         .Append(Tween::Rotate(_TweenNode, kShakeDegrees, kSwingSeconds))
                         .Append(Tween::Rotate(_TweenNode, -kShakeDegrees, kSwingSeconds).SetLoops(8, LoopType::Yoyo))
                         .Append(Tween::Rotate(_TweenNode, _AngleBase, kSwingSeconds))
                         .AppendInterval(kRestSeconds)
                         .SetLoops(Tween::kForever));
  }
}

void UIButton::RefreshAppearEffect() {
  if (_AppearEffect != UIAppear::Expand) return;
  // Set at once, after InitTweeners has restored the full scale, so that the button grows from
  // nothing.
  _TweenNode->SetLocalScale(0);
  Prepare(UIButtonTweenType::Appear, Tween::Scale(_TweenNode, _ScaleBase, 0.5f).SetEase(Ease::OutBack));
}

void UIButton::Prepare(UIButtonTweenType type, const Tween& tween) {
  // Kept after it ends, so that the same tween can be restarted for the next press; nothing moves
  // until TryPlayTweener.
  _ActiveTweens[type] = tween.SetAutoKill(false).Pause();
}

bool UIButton::TryPlayTweener(UIButtonTweenType type, Event<> UIButton::*event) {
  if (!_Inited) return false;
  const auto found = _ActiveTweens.find(type);
  if (found == _ActiveTweens.end()) {
    if (event) (this->*event).Invoke();
    return false;
  }
  // A tween already running is left to finish, and the event of this call is not raised.
  if (found->second.IsPlaying()) return false;
  const bool leadsToStandby = type == UIButtonTweenType::OnUp || type == UIButtonTweenType::Appear;
  found->second.Restart().OnComplete(Bind(this, [this, event, leadsToStandby] {
    if (leadsToStandby) TryPlayTweener(UIButtonTweenType::Standby);
    if (event) (this->*event).Invoke();
  }));
  return true;
}

void UIButton::TryPauseTweener(UIButtonTweenType type) {
  if (_ActiveTweens.contains(type)) _ActiveTweens[type].Pause();
}

void UIButton::DisInitTweens() {
  _Inited = false;
  // The map is emptied before the first Kill, so nothing that runs meanwhile finds a dying tween
  // in it.
  for (const auto& [type, tween] : std::exchange(_ActiveTweens, {})) tween.Kill();
}
