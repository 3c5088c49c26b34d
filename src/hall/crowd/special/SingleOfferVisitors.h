#pragma once

#include "hall/crowd/special/CustomerBehaviour_OfferVisitor.h"

// The sponsor, who brings money. Arguments: minutes' worth of online orders, and the least amount.
class CustomerBehaviour_Behav2 : public CustomerBehaviour_OfferVisitor {
  REFLECTED(CustomerBehaviour_Behav2, CustomerBehaviour_OfferVisitor)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::Behav2; }

 private:
  size_t NeededArguments() const override { return 2; }
  void OpenOffer() override;
};

// The tour-guide master, who brings goods. Arguments: their id, a count formula, and the formula's own.
class CustomerBehaviour_Behav3 : public CustomerBehaviour_OfferVisitor {
  REFLECTED(CustomerBehaviour_Behav3, CustomerBehaviour_OfferVisitor)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::Behav3; }

 private:
  size_t NeededArguments() const override { return 2; }
  void OpenOffer() override;
};

// The reviewer, who raises the agency's score. Argument: the share of the way from this level to the next.
class CustomerBehaviour_Behav4 : public CustomerBehaviour_OfferVisitor {
  REFLECTED(CustomerBehaviour_Behav4, CustomerBehaviour_OfferVisitor)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::Behav4; }

 private:
  size_t NeededArguments() const override { return 1; }
  void OpenOffer() override;
};

// The contract master, who brings goods, with arguments like the tour-guide master's.
class CustomerBehaviour_Behav8 : public CustomerBehaviour_OfferVisitor {
  REFLECTED(CustomerBehaviour_Behav8, CustomerBehaviour_OfferVisitor)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::Behav8; }

 private:
  size_t NeededArguments() const override { return 2; }
  void OpenOffer() override;
};
