#pragma once

#include "hall/crowd/special/CustomerBehaviour_Troublemaker.h"

class Slot_ViewMain_SpawnCharacter;
class Spcus_4050_Car;

// The scalper, who parks in front of the agency and lures passers-by and the door's queue into his car until it is
// full.
class CustomerBehaviour_Behav7 : public CustomerBehaviour_Troublemaker {
  REFLECTED(CustomerBehaviour_Behav7, CustomerBehaviour_Troublemaker)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::Behav7; }
  int recruitCount() const { return static_cast<int>(m_Passengers.size()); }
  int maxRecruitCus() const { return IntAt(m_Arguments, kSeats); }

 private:
  enum Argument {
    kWorkSeconds,
    kSecondsBetweenQueueLures,
    kMostPerQueueLure,
    kHitPoints,
    kReach,
    kDamagePerTap,
    kSecondsBetweenHits,
    kSecondsBetweenStreetLures,
    kUnused,
    kSeats,
    kArgumentCount
  };

  size_t NeededArguments() const override { return kArgumentCount; }
  void SetStartPoint() override;
  void StartWork() override;
  void CountExpulsion() override;
  void WalkOut() override;
  void DestroyTimers() override;
  void OnExit() override;

  void GetInTheCar();
  void GetOffCarGoToWorkPoint();
  void DriveOff();
  void GoToLeftWorkPoint();
  void GoToRightWorkPoint();
  void ToutAt(float xOffset, Action<> next);

  void RecruitWanderCus();
  void RecruitQueueCus();
  // The states of those within reach who are in that state and not yet on their way to the car.
  template <class State>
  std::vector<Ref<State>> Candidates(const std::vector<Ref<CustomerNode>>& customers) const;
  template <class State>
  void Lure(const Ref<State>& victim);
  void Boast();

  std::string recruitQueueCusTimerKey() const { return "CustomerBehaviour_Behav7_RecruitQueueCus" + hash(); }
  std::string recruitWanderCusTimerKey() const { return "CustomerBehaviour_Behav7_RecruitWanderCus" + hash(); }

  Ref<Slot_ViewMain_SpawnCharacter> m_Slot_SpawnCharacter;
  Ref<Spcus_4050_Car> m_CarIns;
  std::set<std::string> m_Passengers;  // By instance id.
};
