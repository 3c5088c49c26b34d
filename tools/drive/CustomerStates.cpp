// Offers scripts the list `Customers`, oldest first: `until Customers[id=$who].state == GoToHallDesk`.

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "drive/StateView.h"
#include "hall/crowd/customers/CustomerBehaviour_GoToHallDesk.h"
#include "hall/crowd/customers/CustomerBehaviour_OutSideWander.h"

namespace {

struct CustomerState {
  std::string id, kind, state, view, bubble, signStatus;
  bool wasOfferedLeaflet = false;  // While still strolling.
  FIELDS(id, kind, state, view, bubble, signStatus, wasOfferedLeaflet)
};

// Expects both behaviours on the customer, since the looked-up results are dereferenced directly.
// The leaflet flag needs the stroll to be active and no longer open to soliciting, so it drops
// back to false once the stroll ends.
CustomerState StateOf(const CustomerNode& customer) {
  const auto stroll = customer.GetBehaviour<CustomerBehaviour_OutSideWander>();
  return {customer.insId(),
          customer.customerArgs->m_CusCfgId,
          EnumName(customer.cusFsmSystem->curState),
          EnumName(customer.curView),
          EnumName(customer.CurCusBubbleType()),
          EnumName(customer.GetBehaviour<CustomerBehaviour_GoToHallDesk>()->goSignStatus),
          stroll->isActive && !stroll->isCanSolicit()};
}

// Without a factory the name `Customers` is not offered at all; with a factory but no customers it
// is an empty list. Records that have no instance are left out, and the rest keep the order of the
// group.
const StateProvider kCustomers(StateProvider::Live, [](const StateProvider::Offer& offer) {
  if (!GameFactoryMgr::CustomerFactory) return;
  std::vector<CustomerState> customers;
  for (const auto& [id, record] : GameFactoryMgr::CustomerFactory->allCusGroupD) {
    if (record->m_Ins) customers.push_back(StateOf(*record->m_Ins));
  }
  offer("Customers", ValueOf(customers));
});

}  // namespace
