#pragma once

#include "hall/crowd/assistants/AssistantBehaviour_Base.h"

class CustomerBehaviour_GoToHallDesk;
class Slot_ViewHall_Desk;

// A salesman, who sits at a desk, speeds its signings up and collects its money. Between customers he moves to a desk
// where somebody waits alone. Nothing polls him: he acts when a customer sits down or leaves, or another desk calls.
class AssistantBehaviour_WorkSignDesk : public AssistantBehaviour_Base {
  REFLECTED(AssistantBehaviour_WorkSignDesk, AssistantBehaviour_Base)

 public:
  NESTED_ENUM(EState, None, GoSignDesk, LeaveTravelHall, WaiteCus, PrepareDealCus, DealCus)

  EAssistantFSMID assistantFSMID() const override { return EAssistantFSMID::WorkSignDesk; }
  EState curState() const { return m_CurState; }

  // True when he was idle, and now walks over.
  bool TryCallAss(const Ref<Slot_ViewHall_Desk>& desk, const Ref<IEquipUsr>& customer);
  // The steps of a deal, for the customer.
  void OnDealPrepar() { ChangeState(EState::PrepareDealCus); }
  void StartWork(const Ref<CustomerBehaviour_GoToHallDesk>& customer);
  void OnDealNotSignSpot();
  void OnNotDeal() {}
  // Says a line on the way to a desk, when it is time for one.
  void TryChat();

 private:
  void OnEnter() override;
  void OnUpdate() override;

  void ChangeState(EState next);
  void DealNone();
  void DealGoSignDesk();
  void DealWaiteCus();
  Ref<Slot_ViewHall_Desk> FindAFullCondSignDesk() const;
  void OnUseStart(const Ref<IUsableSlot>& slot);
  void OnUseEnd(const Ref<IUsableSlot>& slot);
  void TryToDealCus(const Ref<IEquipUsr>& customer);
  void OnCusUseEnd(const Ref<IEquipUsr>& customer);
  void TryClaim();

  EState m_CurState = EState::None;
  Ref<Slot_ViewHall_Desk> m_TargetDesk;
  std::vector<Ref<Slot_ViewHall_Desk>> m_SlotViewHallDeskL;
};
