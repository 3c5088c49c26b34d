#pragma once

#include "hall/crowd/special/CustomerBehaviour_OfferVisitor.h"

// The influencer. After the ad she films up and down the street and brings customers to the door, until she has
// brought what she promised or the queue is full.
class CustomerBehaviour_Behav5 : public CustomerBehaviour_OfferVisitor {
  REFLECTED(CustomerBehaviour_Behav5, CustomerBehaviour_OfferVisitor)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::Behav5; }

 private:
  enum Argument { kQuota, kPassSeconds, kMostPerPass, kArgumentCount };

  size_t NeededArguments() const override { return kArgumentCount; }
  void TurnToPlayer() override {}
  void OpenOffer() override;
  void OnOfferClosed() override;
  void OnExit() override;

  void StartWork();
  void WorkBehav();
  void Film();
  void RecruitCus();
  void SendNewCustomers();
  void RecruitPassersBy();
  // These two are true when her work is over.
  bool CountRecruit();
  bool StopIfQueueIsFull();
  void SayQueueIsFull();
  void StopWork();
  void DestroyTimers();

  std::string filmTimerKey() const { return "CustomerBehaviour_Behav5Work" + hash(); }
  std::string recruitTimerKey() const { return "CustomerBehaviour_Behav5Recruit" + hash(); }

  static constexpr float m_RecruitRadius = 2;
  int m_AreadyRecruitCount = 0;
};
