/*
 * Switches a toggle, and within a ToggleGroup switches the others off.
 */
#include "engine/ui/Toggle.h"

REGISTER(ToggleGroup)
REGISTER(Toggle)

void Toggle::SetOn(bool value, bool notify) {
  if (on == value) return;
  on = value;
  ShowState();
  if (const auto group = GetComponentInParent<ToggleGroup>(); group && on) {
    // The others go off, and notify, before this toggle's own event. They do not search the group
    // in turn, since that happens only when switching on.
    for (const Ref<Toggle>& other : group->node()->GetComponentsInChildren<Toggle>(true)) {
      if (other && other != this) other->SetOn(false, notify);
    }
  }
  if (notify) onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const auto group = GetComponentInParent<ToggleGroup>();
  if (IsInteractable() && (!on || !group || group->allowNone)) SetOn(!on);
}

void Toggle::ShowState() {
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}
