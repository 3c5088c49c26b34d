#pragma once

#include "engine/scene/Component.h"

class KVText;

// The last lines of the log, over the game. Taps pass through it.
class LogViewer : public Component {
  COMPONENT(LogViewer, Component, m_Lines)

 public:
  // Shows the viewer, or removes the one that shows.
  static void Toggle();
  static bool IsShowing();
  // A round button over the game that toggles the viewer.
  static void SetFloatingButton(bool shown);

  void FrameTick() override;

 private:
  Ref<KVText> m_Lines;
};

class LogViewerBall : public Component {
  COMPONENT(LogViewerBall, Component, m_Button)

 public:
  void OnFirstFrame() override;

 private:
  Ref<Node> m_Button;
};
