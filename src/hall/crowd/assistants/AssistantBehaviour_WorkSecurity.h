#pragma once

#include "hall/crowd/assistants/AssistantBehaviour_Base.h"

class ICanBeingHit;

ENUM(ESecurityStatus, None, Rest, Work)

// The guard stands beside the door and chases troublemakers, in the street or into the hall. With nobody to chase it
// may doze off, until its nap is over or the player taps it.
class AssistantBehaviour_WorkSecurity : public AssistantBehaviour_Base {
  REFLECTED(AssistantBehaviour_WorkSecurity, AssistantBehaviour_Base, m_CurStatus)

 public:
  EAssistantFSMID assistantFSMID() const override { return EAssistantFSMID::WorkSecurity; }
  ESecurityStatus curStatus() const { return m_CurStatus; }

 private:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  void SetBaseMoveSpeed() override;
  std::string CheckTimerKey() const { return "AssistantBehaviour_WorkSecurity" + hash(); }
  void ReadDamage();

  // Resting and waking.
  void PerSecCheck();
  bool StaysAwake();
  void SetStatus(ESecurityStatus status);
  void OnStartRest();
  void Sleep();
  void WakeUp();
  void OnStartWork();

  // Working.
  void PerSecWork();
  void GoToWaitePoint();
  void CheckTargetInAtkRange();
  void TryAtk();
  void OnAttackLanded();
  void FinishPendingAttack();

  // Walking. The way may lead through the agency's door.
  void GoToSecurityPoint(Action<> onArrive);
  void WalkTo(EGameView view, Vector3 point, Action<> onArrive);

  ESecurityStatus m_CurStatus = ESecurityStatus::None;
  bool m_CanHit = true;
  float m_Atk = 0, m_AtkIntv = 0, m_NowAtkTimer = 0;
  // Seconds of work between two chances to doze off, those worked since the last, and what is left of the nap.
  float m_SleepPCTIntv = 0, m_PassSleepPCTIntv = 0, m_SleepTime = 0;
  Ref<ICanBeingHit> m_CurBeingHit;
  Ref<Node> m_SecurityPoint, m_HallEntryPoint, m_OutsideDoorPoint;
};
