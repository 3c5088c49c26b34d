/*
 * Switches between the kinds of bubble and runs the one timer that can hide it again, keyed by
 * HashText() so that adding and destroying mean the same timer.
 */
#include "characters/bubbles/CharacterBubbles.h"

#include "characters/bubbles/Emoji_Bubbles.h"
#include "characters/bubbles/Other_Bubbles.h"
#include "core/TimerMgr.h"

REGISTER(CharacterBubbles)
REGISTER(Emoji_Bubbles)
REGISTER(Other_Bubbles)

void CharacterBubbles::Show(int kind, Action<> onClick) {
  RemoveDelayHideTimer();
  m_OnClickBubble = std::move(onClick);
  // The same kind again takes the new click action and drops the timer, but doesn't call
  // OnKindChanged.
  if (kind == m_CurBubbleType) return;
  KindNode(std::exchange(m_CurBubbleType, kind))->SetActive(false);
  KindNode(kind)->SetActive(true);
  OnKindChanged();
}

void CharacterBubbles::AddDelayHideTimer(float dur) {
  if (dur == kForever) return;
  hasDelayHideTimer = TimerMgr::Instance()->AddTimer(HashText(), dur, Bind(this, &CharacterBubbles::HideBubble));
}

void CharacterBubbles::RemoveDelayHideTimer() {
  if (std::exchange(hasDelayHideTimer, false)) TimerMgr::Instance()->Destroy(HashText());
}
