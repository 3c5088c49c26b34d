#pragma once

#include "engine/scene/Component.h"

class KVText;

// The last lines of the log, over the game. Taps pass through it.
class LogViewer : public Component {
  COMPONENT(LogViewer, Component, m_Lines)

 public:
  // Shows the viewer, or removes the one that shows.
  static void Toggle();

  void FrameTick() override;

 private:
  Ref<KVText> m_Lines;
};
