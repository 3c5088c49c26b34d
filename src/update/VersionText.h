#pragma once

#include <functional>

#include "engine/Engine.h"

// Makes the label beside it show the version. In a development build a tap on it opens the developer panel.
class VersionText : public Component {
  COMPONENT(VersionText, Component)
  METHODS(ClickDevBtn)

 public:
  void OnFirstFrame() override;
  void ClickDevBtn();

  // Opens or closes the developer panel; its owner fills it in.
  static inline std::function<void()> onDevButton;
};
