/*
 * Shows a mood for a given time or until something replaces it: every method goes through ShowFor,
 * so the same mood shown again restarts its time, and none takes a click action.
 */
#pragma once

#include "characters/bubbles/CharacterBubbles.h"

// Each value is the index of a child of the switch node, so a new mood needs a child in the same
// place.
ENUM(EEmoji_BubblesType, NoBubble, Angry, Cry, Love, Sad, Sleep, Scalper, Tiktok, Advertising, Good)

// A character's mood.
class Emoji_Bubbles : public CharacterBubblesOf<EEmoji_BubblesType> {
  COMPONENT(Emoji_Bubbles, CharacterBubblesOf<EEmoji_BubblesType>)

 public:
  void ShowAngryBubble(float dur = kForever) { ShowFor(EEmoji_BubblesType::Angry, dur); }
  void ShowCryBubble(float dur = kForever) { ShowFor(EEmoji_BubblesType::Cry, dur); }
  void ShowLoveBubble(float dur = kForever) { ShowFor(EEmoji_BubblesType::Love, dur); }
  void ShowSadBubble(float dur = kForever) { ShowFor(EEmoji_BubblesType::Sad, dur); }
  void ShowSleepBubble(float dur = kForever) { ShowFor(EEmoji_BubblesType::Sleep, dur); }
  void ShowScalperBubble(float dur = kForever) { ShowFor(EEmoji_BubblesType::Scalper, dur); }
  void ShowTiktokBubble(float dur = kForever) { ShowFor(EEmoji_BubblesType::Tiktok, dur); }
  void ShowAdvertisingBubble(float dur = kForever) { ShowFor(EEmoji_BubblesType::Advertising, dur); }
  void ShowGoodBubble(float dur = kForever) { ShowFor(EEmoji_BubblesType::Good, dur); }
};
