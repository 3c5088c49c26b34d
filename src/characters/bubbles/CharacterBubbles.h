#pragma once

#include "core/GameBase.h"

// A bubble over a character's head. It shows one kind at a time: the child of its switch node with that kind's index.
// Progress is drawn by setting `fillAmount` on the sprite that a Show... operation hands back.
class CharacterBubbles : public GameBase {
  COMPONENT(CharacterBubbles, GameBase, m_switchTool)

 public:
  // A duration that never ends.
  static constexpr float kForever = -1;
  // Stands for the bubble's own colour.
  static constexpr Color kDefaultColor = Color::Clear();

  void HideBubble() { Show(0, {}); }
  // Showing anything cancels the timer.
  void AddDelayHideTimer(float dur);
  void RemoveDelayHideTimer();

  void OnPauseToggle() override {}
  void OnEnabled() override { HideBubble(); }

 protected:
  void Show(int kind, Action<> onClick);
  virtual void OnKindChanged() {}
  static Color OrDefault(Color color, Color fallback) { return color == kDefaultColor ? fallback : color; }
  Ref<Node> KindNode(int kind) const { return m_switchTool->GetChild(kind); }

  int m_CurBubbleType = 0;
  Action<> m_OnClickBubble;

 private:
  Ref<Node> m_switchTool;
  bool hasDelayHideTimer = false;
};

// The same, by the kinds' enumeration.
template <class Kind>
class CharacterBubblesOf : public CharacterBubbles {
 public:
  DERIVED_FIELDS(CharacterBubbles)

  Kind curBubbleType() const { return static_cast<Kind>(m_CurBubbleType); }
  void ShowBubble(Kind kind, Action<> onClick = {}) { Show(static_cast<int>(kind), std::move(onClick)); }
  Ref<Node> GetTargetBubbleNode(Kind kind) const { return KindNode(static_cast<int>(kind)); }

  std::string FindTemplateMistake() const override {
    const int kinds = static_cast<int>(EnumValues<Kind>().size());
    return KindNode(0)->Parent()->ChildCount() == kinds ? "" : fmt::format("the switch needs {} children", kinds);
  }

 protected:
  void ShowFor(Kind kind, float dur) {
    ShowBubble(kind);
    AddDelayHideTimer(dur);
  }
};
