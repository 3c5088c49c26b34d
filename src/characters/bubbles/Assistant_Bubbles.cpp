/*
 * Fills in a bubble's text or colour and only then shows that kind, through ShowFor when it may
 * hide itself after a duration and through ShowBubble when it stays.
 */
#include "characters/bubbles/Assistant_Bubbles.h"

#include "characters/bubbles/ChatBalloon.h"

REGISTER(Assistant_Bubbles)

void Assistant_Bubbles::ShowNormalChatBubble(const std::string& msg, float dur) {
  m_NormalTxt->SetText(msg);
  ShowFor(EAssistant_BubblesType::NormalChatBubble, dur);
}

void Assistant_Bubbles::ShowRightNormalChatBubble(const std::string& msg, float dur) {
  m_RightNormalTxt->SetText(msg);
  ShowFor(EAssistant_BubblesType::RightNormalChatBubble, dur);
}

void Assistant_Bubbles::ShowLeftNormalChatBubble(const std::string& msg, float dur) {
  m_LeftNormalTxt->SetText(msg);
  ShowFor(EAssistant_BubblesType::LeftNormalChatBubble, dur);
}

Ref<SpriteRenderer> Assistant_Bubbles::ShowProgressBubble(Color color) {
  m_Progress->color = OrDefault(color, m_DefaultProgressColor);
  ShowBubble(EAssistant_BubblesType::ProgressBubble);
  // The fill amount isn't reset here, so the bar keeps its last one until the caller sets it.
  return m_Progress;
}
