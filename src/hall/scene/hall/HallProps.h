#pragma once

#include "hall/scene/hall/Slot_ViewHall.h"

class Animator;
class SpriteRenderer;
class WorldText;

// The balloons that fly during double income.
class Slot_ViewHall_Balloon : public Slot_ViewHall {
  COMPONENT(Slot_ViewHall_Balloon, Slot_ViewHall, m_AnimL)

 public:
  void Init() override { m_IsInit = true; }
  void OnEnabled() override { StartRoutine("CheckIsInDouble", CheckIsInDouble()); }

 private:
  Routine CheckIsInDouble();

  std::vector<Ref<Animator>> m_AnimL;
  bool m_IsInit = false;
};

// The two heaps of rubbish that the first tutorial has the player sweep up.
class Void_Guide : public Component {
  COMPONENT(Void_Guide, Component, m_ParticleSys1, m_ParticleSys2, m_rubbish1, m_rubbish2)
  METHODS(Btn_Touch1, Btn_Touch2, Hide)

 public:
  void OnFirstFrame() override;
  // Ends the sweeping for good, so this heap comes last.
  void Btn_Touch1();
  void Btn_Touch2();
  void Hide() { SetActive(false); }

 private:
  Ref<Node> m_ParticleSys1, m_ParticleSys2;
  Ref<SpriteRenderer> m_rubbish1, m_rubbish2;
};

// A word of praise that floats up from a customer; its animation removes it.
class RecommendSucceeded : public GameBase {
  COMPONENT(RecommendSucceeded, GameBase, m_Label)
  METHODS(DestroyGo)

 public:
  void Init(const std::string& text);
  void DestroyGo() { Destroy(node()); }
  void OnPauseToggle() override {}

 private:
  Ref<WorldText> m_Label;
};
