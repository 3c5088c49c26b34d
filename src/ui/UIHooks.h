#pragma once

#include "engine/Engine.h"

// What the widgets and screens need of the sound and the tutorials above them, and what the features ask of the
// tutorials without seeing their screens. Those fill these in when the program
// loads; until then a click is silent and no hand is hidden.
struct UIHooks {
  static inline void (*playSound)(const std::string& clipName) = nullptr;
  // What a button runs after its tap, to play the sound.
  static inline Action<> (*clickSound)(const std::string& clipName) = nullptr;
  // Hides the tutorial's pointing hand.
  static inline void (*hideHandTip)() = nullptr;
  // The id of the tutorial step being played; empty while none is.
  static inline std::optional<std::string> (*guideStep)() = nullptr;
  // Whether a tutorial points into that screen, at a part that it lifted above the rest.
  static inline bool (*isPointedInto)(const Ref<Node>& screen) = nullptr;
  // Whether a tutorial is being played, which holds back pop-ups and counted ads.
  static inline bool (*isGuiding)() = nullptr;
  // Points the tutorial's hand at a node, tapping it that many times over.
  static inline void (*showHandTipTrace)(const Ref<Node>& target, float loopTimes) = nullptr;

  static void PlaySound(const std::string& clipName) {
    if (playSound) playSound(clipName);
  }
  static Action<> ClickSound(const std::string& clipName) { return clickSound ? clickSound(clipName) : Action<>(); }
  static void HideHandTip() {
    if (hideHandTip) hideHandTip();
  }
  static std::optional<std::string> GuideStep() { return guideStep ? guideStep() : std::nullopt; }
  static bool IsPointedInto(const Ref<Node>& screen) { return isPointedInto && isPointedInto(screen); }
  static bool IsGuiding() { return isGuiding && isGuiding(); }
  static void ShowHandTipTrace(const Ref<Node>& target, float loopTimes) {
    if (showHandTipTrace) showHandTipTrace(target, loopTimes);
  }
};
