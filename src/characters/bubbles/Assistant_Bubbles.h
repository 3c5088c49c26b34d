#pragma once

#include "characters/bubbles/CharacterBubbles.h"
#include "engine/render/SpriteRenderer.h"

class ChatBalloon;

ENUM(EAssistant_BubblesType, NoBubble, NormalChatBubble, ProgressBubble, RightNormalChatBubble, LeftNormalChatBubble,
     FingerBubble)

// What an assistant says, and how far its work has come.
class Assistant_Bubbles : public CharacterBubblesOf<EAssistant_BubblesType> {
  COMPONENT(Assistant_Bubbles, CharacterBubblesOf<EAssistant_BubblesType>, m_NormalTxt, m_RightNormalTxt,
            m_LeftNormalTxt, m_DefaultProgressColor, m_Progress)

 public:
  // The balloon lies above the speaker, or reaches out to the right or the left.
  void ShowNormalChatBubble(const std::string& msg, float dur = kForever);
  void ShowRightNormalChatBubble(const std::string& msg, float dur = kForever);
  void ShowLeftNormalChatBubble(const std::string& msg, float dur = kForever);
  Ref<SpriteRenderer> ShowProgressBubble(Color color = kDefaultColor);
  void ShowFingerBubble() { ShowBubble(EAssistant_BubblesType::FingerBubble); }

 private:
  Ref<ChatBalloon> m_NormalTxt, m_RightNormalTxt, m_LeftNormalTxt;
  Color m_DefaultProgressColor;
  Ref<SpriteRenderer> m_Progress;
};
