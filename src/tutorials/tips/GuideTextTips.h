#pragma once

class Animator;
class Text;

// The one-line instruction of a tutorial step.
class GuideTextTips : public Component {
  COMPONENT(GuideTextTips, Component, _GuideText, _GuideTextAnim)

 public:
  // Over a popup, a hint that points at something goes to the foot of the screen, off the popup's title, unless what
  // it points at lies down there. Over a window that keeps a place for it, a node named HintPlace, it stands there.
  void SetText(const std::string& newText, const Ref<Node>& pointsAt = {});
  // A panel that a step has moved goes back to its place.
  void HideText();

  void OnCreated() override { _TextTipsPos = node()->AnchoredPosition(); }

 private:
  Ref<Text> _GuideText;
  Ref<Animator> _GuideTextAnim;
  Vector2 _TextTipsPos;
};
