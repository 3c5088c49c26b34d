#pragma once

#include "hall/scene/street/Slot_ViewMain.h"

class Animator;
class SceneSelectable;
class SpriteRenderer;
class Text;

// The lottery machine. Its gauge shows how much of the next draw's tickets the player holds.
class Slot_ViewMain_Lottery : public Slot_ViewMain {
  COMPONENT(Slot_ViewMain_Lottery, Slot_ViewMain, m_LotterySelect, m_TicketsNumText, m_Anim, m_ProgressSp)

 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void RefreshTicketsNum();

 private:
  Routine FollowPrice();
  void OnSelectUp();

  Ref<SceneSelectable> m_LotterySelect;
  Ref<Text> m_TicketsNumText;
  Ref<Animator> m_Anim;
  Ref<SpriteRenderer> m_ProgressSp;
};
