#pragma once

#include <map>

#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"

ENUM(UIClickTweenType, None, PressShrink)
ENUM(UIStandby, None, Breath, ShakeRotate, LittleBreath)
ENUM(UIAppear, None, Expand)
ENUM(UIButtonTweenType, OnDown, OnUp, Standby, Appear)

// The button of every screen, with its press, idle and appear animations. Bind it with SetOnClick, which adds the
// click sound. Greying it does not stop clicks; only m_UIBtnInteractable does.
class UIButton : public Selectable, public ClickHandler, public DragWatcher {
  COMPONENT(UIButton, Selectable, m_UIBtnInteractable, m_DragIgnoreClick, _UIClickTweenType, _StandbyEffect,
            _AppearEffect, _TweenNode, call)

 public:
  void ChangeInteractable(bool status) { m_UIBtnInteractable = status; }
  bool IsInteractable() const override { return m_UIBtnInteractable && Selectable::IsInteractable(); }
  // What shrinks when it is pressed.
  Ref<Node> tweenNode() const { return _TweenNode ? Ref<Node>(_TweenNode) : node(); }
  // Ignored while the button is hidden.
  void ChangeStandbyEffect(UIStandby standby);
  // Ends at the next click, even one that destroys the button; or, if asked, when the button is hidden or gone.
  Routine IWaitUntilClick(bool completeIfInvisible, float checkDeltaTime);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent&) override { m_IsDrag = true; }
  void OnEndDrag(const PointerEvent&) override { m_IsDrag = false; }

  // With PressShrink, onDown and onUp come when that animation has ended.
  Event<> onClick, onDown, onUp;
  bool m_UIBtnInteractable = true;
  bool m_DragIgnoreClick = false;
  bool _IsDown = false;
  bool _WaitUntilClickFlag = false;

 private:
  static constexpr float _PressShrinkTime = 0.1f;

  void InitTweeners();
  void RefreshUIClickTweenType();
  void RefreshStandbyEffect();
  void RefreshAppearEffect();
  void Prepare(UIButtonTweenType type, const Tween& tween);
  // Raises the event when the tween ends, or at once when there is no such tween. False when none was started.
  bool TryPlayTweener(UIButtonTweenType type, Event<> UIButton::*event = nullptr);
  void TryPauseTweener(UIButtonTweenType type);
  void DisInitTweens();

  UIClickTweenType _UIClickTweenType = UIClickTweenType::PressShrink;
  UIStandby _StandbyEffect = UIStandby::None;
  UIAppear _AppearEffect = UIAppear::None;
  OptionalRef<Node> _TweenNode;
  std::string call;  // For a button that no field holds: a method of this node or one above, such as "Close".

  Vector3 _ScaleBase{1};
  float _AngleBase = 0;
  std::map<UIButtonTweenType, Tween> _ActiveTweens;
  bool _Inited = false, _isPointerDown = false, m_IsDrag = false;
};
