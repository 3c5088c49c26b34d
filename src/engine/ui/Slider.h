#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

// A value within a range, shown from left to right. With a `handle` the player can move it; without one it is a
// progress bar. The fill and the handle are anchored along their parents' width.
class Slider : public Selectable, public DragHandler {
  COMPONENT(Slider, Selectable, min, max, value, whole, fill, handle)

 public:
  float GetValue() const { return value; }
  // Kept within the range; what is not a number counts as the minimum.
  void SetValue(float newValue, bool notify = true);
  void SetRange(float minValue, float maxValue);
  void SetMaxValue(float maxValue) { SetRange(min, maxValue); }
  // From 0 to 1.
  float Fraction() const { return max > min ? Clamp01((value - min) / (max - min)) : 0; }

  bool IsInteractable() const override { return handle && Selectable::IsInteractable(); }
  void OnEnabled() override { ShowValue(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool WantsDrag(const PointerEvent&) const override { return IsInteractable(); }

  Event<float> onValueChanged;

 private:
  void ShowValue();

  float min = 0, max = 1, value = 0;
  bool whole = false;
  OptionalRef<Node> fill, handle;
};
