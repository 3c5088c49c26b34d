#pragma once

#include <string>

#include "engine/scene/Component.h"

// Checks the name typed into the input field beside it.
class InputFieldHelp : public Component {
  COMPONENT(InputFieldHelp, Component)

 public:
  // The first word of the resource "SensitiveWords" that the name contains, case for case; empty when there is none.
  std::string GetSensitiveWords() const;
  // The first character, emoji aside, that is no letter, digit or underscore; empty when there is none.
  std::string GetNotNameWords() const;

 private:
  std::string TypedName() const;
};
