#pragma once

#include "hall/crowd/customers/CustomerBehaviour_Base.h"

// Somebody who waits in the street with a story to tell, and is gone once it has begun.
class CustomerBehaviour_StoryChat : public CustomerBehaviour_Base {
  REFLECTED(CustomerBehaviour_StoryChat, CustomerBehaviour_Base)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::StoryChat; }

 private:
  void OnEnter() override;
  void OnArrived();
  void OnClickBubble();
};
