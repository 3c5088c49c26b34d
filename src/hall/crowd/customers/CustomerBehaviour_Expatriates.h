#pragma once

#include "hall/crowd/customers/CustomerBehaviour_MissionOffer.h"

class Slot_ViewHall_OtherPoints_Expatriates;

// A visitor who has come to the hall to offer a timed job.
class CustomerBehaviour_Expatriates : public CustomerBehaviour_MissionOffer {
  REFLECTED(CustomerBehaviour_Expatriates, CustomerBehaviour_MissionOffer)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::Expatriates; }

 private:
  void OnEnter() override;
  void OpenOffer() override;
  void OnRefuse() override;
  void OnAccept();
  void OnComplete();
  void LeaveHall();

  Ref<Slot_ViewHall_OtherPoints_Expatriates> expatriates;
};
