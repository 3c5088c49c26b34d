#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

// At most one of the toggles below it is on.
class ToggleGroup : public Component {
  COMPONENT(ToggleGroup, Component, allowNone)

 public:
  bool allowNone = false;  // Whether tapping the one that is on switches it off.
};

// A switch that a tap flips.
class Toggle : public Selectable, public ClickHandler {
  COMPONENT(Toggle, Selectable, on, whenOn, whenOff)

 public:
  bool IsOn() const { return on; }
  void SetOn(bool value, bool notify = true);

  void OnEnabled() override { ShowState(); }
  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> onValueChanged;

 private:
  void ShowState();

  bool on = false;
  OptionalRef<Node> whenOn, whenOff;  // Shown in that state only.
};
