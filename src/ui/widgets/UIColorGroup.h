#pragma once

// Gives one colour to the graphic of its node, or to every visible graphic at or below it.
class UIColorGroup : public Component {
  COMPONENT(UIColorGroup, Component, color, includeChild)

 public:
  void SetColor(Color newColor);
  void OnFirstFrame() override { SetColor(color); }

  Color color;
  bool includeChild = false;
};
