#pragma once

#include "hall/crowd/customers/CustomerBehaviour_NormalCusBase.h"

// A passer-by who crosses the street, and whom a leaflet may win for the agency.
class CustomerBehaviour_OutSideWander : public CustomerBehaviour_NormalCusBase {
  REFLECTED(CustomerBehaviour_OutSideWander, CustomerBehaviour_NormalCusBase)

 public:
  // For the hint hand: the one nearest to the camera who can still be offered a leaflet, if any.
  static Ref<CustomerNode> FindNearestStroller();
  static float DistanceFromCamera(const Ref<CustomerNode>& customer);

  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::OutSideWander; }
  // Until it has been offered a leaflet or taken away.
  bool isCanSolicit() const { return m_IsCanSolicit; }

  // The tap.
  void TrySolicit();
  // Straight to the door, without a leaflet.
  void ForceRecruit();
  void LeaveTheEquipGoToTarget(Vector3 target, CustomerCallback onLeave, CustomerCallback onArrive);

 private:
  void OnEnter() override;
  void OnExit() override { OnLeaveStatus(); }

  bool SetStartPos();
  void AddSolicitCT();
  void RemoveSolicitCT();
  void OutSideWander();
  // For a refusal, `reaction` is what to show after the thinking.
  bool ThinkIsAcceptSolicit(Action<>& reaction);
  Routine Think(Action<> onThinkEnd);
  void OnLeaveStatus();
  void FloatFX(const std::string& name);

  bool m_IsCanSolicit = false;
};
