#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

// A plain button without feedback.
class Button : public Selectable, public ClickHandler {
  COMPONENT(Button, Selectable, call)

 public:
  void OnPointerClick(const PointerEvent& event) override;

  Event<> onClick;
  std::string call;  // A method to run on a click; see CallReceiver.
};
