#pragma once

#include "hall/crowd/customers/CustomerBehaviour_NormalCusBase.h"

// A customer who has come in and queues at the reception counter.
class CustomerBehaviour_GoToHallCounter : public CustomerBehaviour_NormalCusBase {
  REFLECTED(CustomerBehaviour_GoToHallCounter, CustomerBehaviour_NormalCusBase)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::GoToHallCounter; }

 private:
  void OnEnter() override;
  void OnUseStart(const Ref<IUsableSlot>& slot);
};
