/*
 * Turns touches into a knob offset, which dirValue() reads as a direction. Letting go puts base
 * and knob back.
 */
#include "ui/widgets/JoyStick.h"

REGISTER(JoyStick)

Vector2 JoyStick::dirValue() const {
  const Vector2 deflection = m_JoyStick->AnchoredPosition();
  // With a radius of 100, a deflection of (30, 40) gives (0.6, 0.8) when fixed, else (0.3, 0.4).
  return m_IsFixedJoyStick ? Normalized(deflection) : deflection / maxRadius();
}

void JoyStick::OnFirstFrame() {
  // Read the size first: the next call overwrites it.
  m_MaxRadius = m_JoyStickBg->Size().x / 2;
  OnJoyStickRadiusChange();
  m_DefaultJoyStickPos = m_JoyStickBg->AnchoredPosition();
  Rest();
}

void JoyStick::OnPointerDown(const PointerEvent& event) {
  m_JoyStickBg->SetAnchoredPosition(event.PositionIn(*m_JoyStickArea));
}

void JoyStick::OnDrag(const PointerEvent& event) {
  m_JoyStick->SetAnchoredPosition(MoveTowards({}, event.PositionIn(*m_JoyStickBg), maxRadius()));
}

void JoyStick::Rest() {
  m_JoyStick->SetAnchoredPosition({});
  m_JoyStickBg->SetAnchoredPosition(m_DefaultJoyStickPos);
}
