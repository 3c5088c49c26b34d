#pragma once

#include "hall/crowd/customers/CustomerBehaviour_NormalCusBase.h"

// A customer who walks to the agency's door and queues there until the counter has room.
class CustomerBehaviour_EnterTravelBuild : public CustomerBehaviour_NormalCusBase {
  REFLECTED(CustomerBehaviour_EnterTravelBuild, CustomerBehaviour_NormalCusBase)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::EnterTravelBuild; }
  void LeaveTheEquipGoToTarget(Vector3 target, CustomerCallback onLeave, CustomerCallback onArrive);

 private:
  void OnEnter() override;
  void SetBaseMoveSpeed() override;
  void ShowSourceBubble();
  void OnUseEquipStart(const Ref<IUsableSlot>& slot);
  void OnUseEquipEnd(const Ref<IUsableSlot>& slot);
};
