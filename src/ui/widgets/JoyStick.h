#pragma once

#include "core/GameBase.h"
#include "engine/input/PointerEvents.h"

// An on-screen stick. Its base jumps under the finger, and the knob, a child of the base, follows within a radius.
class JoyStick : public GameBase, public PressHandler, public DragHandler {
  COMPONENT(JoyStick, GameBase, m_JoyStickArea, m_JoyStickBg, m_JoyStick)

 public:
  static float maxRadius() { return m_IsDevRadius ? m_DevMaxRadius : m_MaxRadius; }
  // Where the knob points: of length 1 at any deflection, unless m_IsFixedJoyStick is off. Zero at rest.
  Vector2 dirValue() const;
  void OnJoyStickRadiusChange() { m_JoyStickBg->SetSize(Vector2(2 * maxRadius())); }

  void OnFirstFrame() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override { OnPointerDown(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Rest(); }
  void OnEndDrag(const PointerEvent&) override { Rest(); }
  void OnPauseToggle() override {}

  // For developers.
  static inline bool m_IsFixedJoyStick = true, m_IsDevRadius = false;
  static inline float m_DevMaxRadius = 100;

 private:
  void Rest();

  static inline float m_MaxRadius = 100;
  Ref<Node> m_JoyStickArea, m_JoyStickBg, m_JoyStick;
  Vector2 m_DefaultJoyStickPos;
};
