#pragma once

#include "engine/input/PointerEvents.h"

// The base of the controls: knows whether it may be used and whether the finger is on it. It is touched wherever a
// graphic of its node, or of one below, takes touches.
class Selectable : public Component, public PressHandler, public HoverHandler {
  COMPONENT(Selectable, Component, interactable)

 public:
  // False when tapping it would do nothing.
  virtual bool IsInteractable() const;

  void OnDisabled() override { m_Held = m_Hovered = false; }
  void OnPointerDown(const PointerEvent&) override { m_Held = IsInteractable(); }
  void OnPointerUp(const PointerEvent&) override { m_Held = false; }
  void OnPointerEnter(const PointerEvent&) override { m_Hovered = true; }
  void OnPointerExit(const PointerEvent&) override { m_Hovered = false; }

  bool interactable = true;

 private:
  bool m_Held = false, m_Hovered = false;
};
