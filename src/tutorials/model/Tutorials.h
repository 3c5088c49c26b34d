#pragma once

#include "engine/Engine.h"
#include "tutorials/model/GuideGroupType.h"
#include "ui/UIHooks.h"

// What the features ask of the tutorials without seeing their screens: whether one runs or is done, starting one, and
// the hint hand that the tutorials lend the rest of the game while none runs. The tutorials' manager fills these in
// when the program loads; until then no tutorial runs, none is done and no hand shows.
struct Tutorials {
  static inline bool (*isRuningGuideType)(GuideGroupType type) = nullptr;
  static inline bool (*isGuideComplete)(GuideGroupType type) = nullptr;
  // Queues the tutorial; false when it is complete already.
  static inline bool (*startGuide)(GuideGroupType type) = nullptr;
  // With 0 taps the hand stays.
  static inline void (*showHandTip)(const Ref<Node>& target, Vector2 offset, int loopTimes) = nullptr;
  static inline void (*showHandTipTrace)(const Ref<Node>& target, Vector3 offset, float loopTimes) = nullptr;
  static inline void (*showHandTipTraceQuick)(const Ref<Node>& target, Vector3 offset, float loopTimes) = nullptr;
  static inline bool (*isHandTipShowing)() = nullptr;

  static bool IsGuiding() { return UIHooks::IsGuiding(); }
  static bool IsRuningGuideType(GuideGroupType type) { return isRuningGuideType && isRuningGuideType(type); }
  static bool IsGuideComplete(GuideGroupType type) { return isGuideComplete && isGuideComplete(type); }
  static bool StartGuide(GuideGroupType type) { return startGuide && startGuide(type); }
  static void ShowHandTip(const Ref<Node>& target, int loopTimes) { ShowHandTip(target, {}, loopTimes); }
  static void ShowHandTip(const Ref<Node>& target, Vector2 offset, int loopTimes) {
    if (showHandTip) showHandTip(target, offset, loopTimes);
  }
  static void ShowHandTipTrace(const Ref<Node>& target, float loopTimes) { ShowHandTipTrace(target, {}, loopTimes); }
  static void ShowHandTipTrace(const Ref<Node>& target, Vector3 offset, float loopTimes) {
    if (showHandTipTrace) showHandTipTrace(target, offset, loopTimes);
  }
  static void ShowHandTipTraceQuick(const Ref<Node>& target, Vector3 offset, float loopTimes) {
    if (showHandTipTraceQuick) showHandTipTraceQuick(target, offset, loopTimes);
  }
  static void HideHandTipClick() { UIHooks::HideHandTip(); }
  static bool IsHandTipShowing() { return isHandTipShowing && isHandTipShowing(); }
};
