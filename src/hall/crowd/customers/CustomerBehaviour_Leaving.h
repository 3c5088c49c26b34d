#pragma once

#include "hall/crowd/customers/CustomerBehaviour_NormalCusBase.h"

// What the two ways out of the hall share: the customer may first stop to offer an entrusted mission.
class CustomerBehaviour_Leaving : public CustomerBehaviour_NormalCusBase {
  REFLECTED(CustomerBehaviour_Leaving, CustomerBehaviour_NormalCusBase)

 protected:
  // Takes up the data that the state before has left.
  template <class Data>
  void TakeBehavData() {
    m_BehavData = m_Customer->customerArgs->GetFirstBehavData<Data>();
    if (!m_BehavData) ReplaceMissingData(MakeShared<Data>(m_Customer->customerArgs));
  }
  // True when the mission takes over; it hands back to this state afterwards.
  bool TryEntrustMission();
  // Without a hall or its entry, `onArrive` runs at once.
  void WalkToHallEntry(const Action<>& onArrive);

 private:
  void ReplaceMissingData(const Shared<LeavingData>& data);

  Shared<LeavingData> m_BehavData;
};

// A customer who walks out of the hall and is gone.
class CustomerBehaviour_ExitTravelHall : public CustomerBehaviour_Leaving {
  REFLECTED(CustomerBehaviour_ExitTravelHall, CustomerBehaviour_Leaving)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::ExitTravelHall; }

 private:
  void OnEnter() override;
};

// A customer who has signed and walks to the bus station, where it leaves a lottery ticket and joins the next tour.
class CustomerBehaviour_GoToStation : public CustomerBehaviour_Leaving {
  REFLECTED(CustomerBehaviour_GoToStation, CustomerBehaviour_Leaving)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::GoToStation; }

 private:
  void OnEnter() override;
  void SetBaseMoveSpeed() override;
  void SetInMainScene();
  void OnReachStation();
};
