/*
 * Turns a press or drag along the handle's parent into a value between min and max, and shows it
 * through the handle's anchors and the fill. Input and SetRange both go through SetValue, which
 * clamps.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

REGISTER(Slider)

void Slider::SetValue(float newValue, bool notify) {
  if (whole) newValue = std::round(newValue);
  newValue = std::isnan(newValue) ? min : std::max(min, std::min(newValue, max));
  const bool changed = std::exchange(value, newValue) != newValue;
  // Shown even when the value is the same, since SetRange may have changed the fraction it stands
  // for.
  ShowValue();
  if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::SetRange(float minValue, float maxValue) {
  min = minValue;
  max = maxValue;
  SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Node& track = *handle->Parent();
  const Rect area = track.LocalRect();
  // With a range of 10 to 20, a finger a quarter of the way along gives 12.5, or 13 if whole.
  SetValue(glm::mix(min, max, (event.PositionIn(track).x - area.min.x) / area.Width()));
}

void Slider::ShowValue() {
  const float fraction = Fraction();
  if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
  if (!fill) return;
  if (const auto image = fill->GetComponent<Image>(); image && image->fill != FillMode::None) {
    image->fillAmount = fraction;
    return;
  }
  fill->SetActive(fraction > 0);
  if (fraction > 0) fill->SetAnchors({0, 0}, {fraction, 1});
}
