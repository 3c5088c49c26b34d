#pragma once

class Animator;
class Text;

// The one-line instruction of a tutorial step.
class GuideTextTips : public Component {
  COMPONENT(GuideTextTips, Component, _GuideText, _GuideTextAnim)

 public:
  void SetText(const std::string& newText);
  // A panel that a step has moved goes back to its place.
  void HideText();

  void OnCreated() override { _TextTipsPos = node()->AnchoredPosition(); }

 private:
  Ref<Text> _GuideText;
  Ref<Animator> _GuideTextAnim;
  Vector2 _TextTipsPos;
};
