#pragma once

#include "characters/nodes/CharacterBehaviour.h"
#include "characters/nodes/CustomerNode.h"

// A state of the controller Customer_FSM.
class CustomerBehaviour_Base : public CharacterBehaviour {
  REFLECTED(CustomerBehaviour_Base, CharacterBehaviour)

 public:
  virtual ECustomerFSMID cusFSMID() const = 0;
  // Empty until the state is first entered.
  const Ref<CustomerNode>& customer() const { return m_Customer; }

  void OnStateEnter(const Ref<Animator>& host) override;
  void OnStateExit(const Ref<Animator>& host) override;

 protected:
  void SetState(ECustomerFSMID next) { m_Customer->cusFsmSystem->SetState(next); }
  // One of the language keys, translated; empty when there are none.
  static std::string RandomLine(const std::vector<std::string>& keys);

  Ref<CustomerNode> m_Customer;
};

class CustomerBehaviour_Born : public CustomerBehaviour_Base {
  REFLECTED(CustomerBehaviour_Born, CustomerBehaviour_Base)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::Born; }
};

class CustomerBehaviour_Dispose : public CustomerBehaviour_Base {
  REFLECTED(CustomerBehaviour_Dispose, CustomerBehaviour_Base)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::Dispose; }

 private:
  void OnEnter() override { Destroy(m_Customer->node()); }
};
