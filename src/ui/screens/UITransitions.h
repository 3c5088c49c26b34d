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
  void Hide(Action<> onFadeOut = {});

  bool IsPlay = false;
  bool isFadeInOk = false;

 private:
  Ref<Animator> _Animator;
  Ref<Node> _BlockClick;
  Ref<KVText> tip;
};
