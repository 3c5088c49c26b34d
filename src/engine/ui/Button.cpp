/*
 * A click runs onClick first, then `call`, unless interaction is off.
 */
#include "engine/ui/Button.h"

#include "engine/input/CallReceiver.h"

REGISTER(Button)

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  onClick.Invoke();
  CallReceiver(node(), call);
}
