#pragma once

#include "engine/Engine.h"

class TouchArea;
class WorldText;

// A speech balloon that fits itself to its text, and leans aside rather than hang over the edge of the screen. Its
// node sits on the speaker, where the tail points.
class ChatBalloon : public Component {
  COMPONENT(ChatBalloon, Component, m_Body, m_Tail, m_Text, m_Badge, m_TouchArea, lean)

 public:
  void SetText(const std::string& text);
  void LateFrameTick() override;

 private:
  Ref<Node> m_Body;
  OptionalRef<Node> m_Tail;  // Its tip on the speaker.
  Ref<WorldText> m_Text;
  OptionalRef<Node> m_Badge;  // Sits on the top right corner.
  OptionalRef<TouchArea> m_TouchArea;
  // Where the body lies over its tail: from -1, all to the left, to 1, all to the right.
  float lean = 0;
};
