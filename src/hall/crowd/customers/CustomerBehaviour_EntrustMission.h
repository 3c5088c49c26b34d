#pragma once

#include "hall/crowd/customers/CustomerBehaviour_MissionOffer.h"
#include "hall/scene/hall/Slot_ViewHall_OtherPoints.h"

struct EntrustUserInfo;
struct SpecialMissionCfgsItem;

// A customer on the way out who stops to ask for some goods, and then goes on as before.
class CustomerBehaviour_EntrustMission : public CustomerBehaviour_MissionOffer {
  REFLECTED(CustomerBehaviour_EntrustMission, CustomerBehaviour_MissionOffer)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::EntrustMission; }

 private:
  void OnEnter() override;
  void OnExit() override;
  void OnArrived() override;
  void OpenOffer() override;
  void OnRefuse() override;
  void OnAccept();
  void OnComplete();
  void TakeBehavData();
  void SwitchToTargetBehav();

  Shared<EntrustMissionData> m_BehavData;
  Shared<SpecialMissionCfgsItem> m_CfgItem;
  Shared<EntrustUserInfo> m_EntrustUserInfo;  // From the first tap on, so that the offer stays the same.
  Shared<Slot_ViewHall_OtherPoints_Entrust::EntrustPointInfo> m_EntrustPointInfo;
};
