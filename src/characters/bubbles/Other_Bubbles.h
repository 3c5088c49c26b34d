#pragma once

#include "characters/bubbles/CharacterBubbles.h"
#include "engine/render/SpriteRenderer.h"

ENUM(EOther_BubblesType, NoBubble, ProgressBubble)

// A customer's second bubble: a bar that can show beside whatever the main one does.
class Other_Bubbles : public CharacterBubblesOf<EOther_BubblesType> {
  COMPONENT(Other_Bubbles, CharacterBubblesOf<EOther_BubblesType>, m_Progress)

 public:
  Ref<SpriteRenderer> ShowProgressBubble() {
    ShowBubble(EOther_BubblesType::ProgressBubble);
    return m_Progress;
  }

 private:
  Ref<SpriteRenderer> m_Progress;
};
