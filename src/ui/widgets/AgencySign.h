#pragma once

#include "engine/Engine.h"

// The words on the agency's sign: the name the player chose when founding it, or the game's title until then.
class AgencySign : public Component {
  COMPONENT(AgencySign, Component)

 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Show();
};
