// The bodies of the click bindings that core/ExtendMethods.h declares.

#include "core/ExtendMethods.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/UIHooks.h"
#include "ui/widgets/UIButton.h"

namespace {

template <class... Args>
void AddLast(Event<Args...>& event, const Action<Args...>& action) {
  // Removing first keeps an action that is bound again from running twice, and moves it to the
  // end.
  event.Remove(action);
  event.Add(action);
}

}  // namespace

void SetOnClick(const Ref<UIButton>& button, const Action<>& action, const std::string& soundName) {
  if (!button) return;
  AddLast(button->onClick, action);
  // The sound is added last each time, so binding A and then B with one sound leaves A, B, sound,
  // provided that Remove finds the equal action.
  AddLast(button->onClick, UIHooks::ClickSound(soundName));
}

void SetOnClick(const Ref<Button>& button, const Action<>& action) {
  if (!button) return;
  AddLast(button->onClick, action);
  AddLast(button->onClick, UIHooks::ClickSound(kClickSound));
}

void SetOnValueChanged(const Ref<Toggle>& toggle, const Action<bool>& action) {
  if (toggle) AddLast(toggle->onValueChanged, action);
}
