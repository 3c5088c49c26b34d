/*
 * Holds the customer node and the isActive flag for its states: both are set before OnEnter runs,
 * and the flag is already down when OnExit does.
 */
#include "hall/crowd/customers/CustomerBehaviour_Base.h"

#include "core/ExtendMethods.h"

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

std::string CustomerBehaviour_Base::RandomLine(const std::vector<std::string>& keys) {
  return _ToLanguage(_GetRandElement(keys));
}
