#pragma once

#include "hall/crowd/assistants/AssistantBehaviour_Base.h"

class SpriteRenderer;

// Strolls about the publicity area, and at every interval stops to talk some new customers into the door's queue.
class AssistantBehaviour_WorkPublicity : public AssistantBehaviour_Base {
  REFLECTED(AssistantBehaviour_WorkPublicity, AssistantBehaviour_Base)

 public:
  EAssistantFSMID assistantFSMID() const override { return EAssistantFSMID::WorkPublicity; }
  float solicitIntv() const;

 private:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  void GotoWorkPoint();
  void TryStartWork();
  void GetOffWork();
  void SolicitTimer(float seconds);
  void Solicit();
  void Stroll(float seconds);

  bool m_CanSolicit = false, m_CanWander = false;
  float m_WanderIntv = 0, m_solicitTimer = 0;
  float m_DefaultSolicitIntv = 0;
  int64_t m_PerSolicitCusNum = 0;
  Ref<SpriteRenderer> m_ProgressMat;
};
