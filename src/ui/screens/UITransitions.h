#pragma once

#include "engine/base/Action.h"
#include "engine/scene/Component.h"

class Animator;
class KVText;

// The curtain that covers the screen while a scene or mode is swapped.
class UITransitions : public Component {
  COMPONENT(UITransitions, Component, _Animator, _BlockClick, tip)

 public:
  // Made on first use.
  static Ref<UITransitions> Instance();

  // Nothing cancels a step: overlapping calls run every callback, in the order they fall due.
  void Play(Action<> onFadeIn = {});
  // As Play, but calls back on the first frame the curtain is opaque, so that what loads behind it overlaps the time
  // it shows anyway. A Hide after it still keeps the curtain up as long as after a Play.
  void Cover(Action<> onCovered);
  void Hide(Action<> onFadeOut = {});
  // After a Cover, while a Hide would keep the curtain up longer than it lingers after a Play.
  bool IsHeld() const;

  bool IsPlay = false;
  bool isFadeInOk = false;

 private:
  void Raise();
  Routine CallWhenCovered(Action<> onCovered);

  double m_ShownUntil = 0;  // In game time: a Hide after Cover lifts the curtain no sooner.
  Ref<Animator> _Animator;
  Ref<Node> _BlockClick;
  Ref<KVText> tip;
};
