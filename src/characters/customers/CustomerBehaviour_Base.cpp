/*
 * Turns an Animator's state callbacks into customer behaviour: m_Customer and isActive are set
 * before OnEnter runs, and isActive is cleared before OnExit.
 */
#include "characters/customers/CustomerBehaviour_Base.h"

REGISTER(CustomerBehaviour_Base)
REGISTER(CustomerBehaviour_Born)
REGISTER(CustomerBehaviour_Dispose)

void CustomerBehaviour_Base::OnStateEnter(const Ref<Animator>& host) {
  m_Customer = host->GetComponent<CustomerNode>();
  isActive = true;
  OnEnter();
}

void CustomerBehaviour_Base::OnStateExit(const Ref<Animator>&) {
  isActive = false;
  OnExit();
}
