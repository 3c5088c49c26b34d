#pragma once

#include <deque>

#include "hall/crowd/customers/CustomerBehaviour_NormalCusBase.h"

class Slot_ViewHall_Consume;

// A customer who visits some of the hall's shops, the least busy first, and pays at each.
class CustomerBehaviour_TraveHallConsume : public CustomerBehaviour_NormalCusBase {
  REFLECTED(CustomerBehaviour_TraveHallConsume, CustomerBehaviour_NormalCusBase)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::TraveHallConsume; }
  // A customer who still waits in the shop's queue is served in full first, and then leaves without paying.
  void LeaveTheEquipGoToTarget(Vector3 target, CustomerCallback onLeave, CustomerCallback onArrive);

  // The shops whose facility stands, in the hall's order.
  static std::vector<Ref<Slot_ViewHall_Consume>> StandingShops();

 private:
  void OnEnter() override;
  void PlanVisits();
  void StartConsume();
  void OnUseStart(const Ref<IUsableSlot>& slot);
  Routine BeServed(Ref<Slot_ViewHall_Consume> shop);
  void OnUseEnd(const Ref<IUsableSlot>& slot);
  void OnPayEnd();

  bool m_IsGiveUpUse = false;
  Action<> m_OnGiveUpUseEnd;
  std::deque<Ref<Slot_ViewHall_Consume>> m_ConsumeHallPoitQueues;
  Shared<TraveHallConsumeData> behavData;
};
