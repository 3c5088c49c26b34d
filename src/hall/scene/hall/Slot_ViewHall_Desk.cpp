/*
 * Seats one customer and one salesman at a desk and spreads the news when a seat frees up. Each
 * deal walks its user over and, once the use has ended, reports to the desk, which prompts the
 * counter to look for a sign desk and refreshes its earn point. A customer who sits down where no
 * salesman is has the salesmen at the desks asked to come over.
 */
#include "hall/scene/hall/Slot_ViewHall_Desk.h"

#include "hall/crowd/assistants/AssistantBehaviour_WorkSignDesk.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/scene/hall/Slot_ViewHall_Counter.h"

REGISTER(Slot_ViewHall_Desk_CustomerDeal)
REGISTER(Slot_ViewHall_Desk_AssistantDeal)
REGISTER(Slot_ViewHall_Desk)

namespace {

// The turn happens in the arrival callback, ahead of onArrive, so whatever onArrive starts finds
// the walker already facing the right way.
void WalkAndTurn(const Ref<INavable>& walker, const Ref<Node>& point, EAgentDir facing, Action<> onArrive) {
  walker->AddDestination(point->Position(), [walker, facing, onArrive] {
    walker->SetCurDir(facing);
    onArrive();
  });
}

}  // namespace

Ref<Slot_ViewHall_Desk> Slot_ViewHall_Desk_CustomerDeal::slot() const {
  return GetComponentInParent<Slot_ViewHall_Desk>();
}

Ref<IUsableSlot> Slot_ViewHall_Desk_CustomerDeal::Place() const { return slot(); }

void Slot_ViewHall_Desk_CustomerDeal::WalkOver(const Ref<INavable>& walker, Action<> onArrive) {
  WalkAndTurn(walker, m_UsrWaitePoint, m_UsrDir, std::move(onArrive));
}

void Slot_ViewHall_Desk_CustomerDeal::OnUseEnd(const Ref<IEquipUsr>& user) {
  Base::OnUseEnd(user);
  slot()->OnSeatFreed();
}

Ref<Slot_ViewHall_Desk> Slot_ViewHall_Desk_AssistantDeal::slot() const {
  return GetComponentInParent<Slot_ViewHall_Desk>();
}

Ref<IUsableSlot> Slot_ViewHall_Desk_AssistantDeal::Place() const { return slot(); }

void Slot_ViewHall_Desk_AssistantDeal::WalkOver(const Ref<INavable>& walker, Action<> onArrive) {
  // The wait point is added before the seat. Only the seat's destination carries the turn and
  // onArrive, so passing the wait point reports nothing.
  walker->AddDestination(m_UsrWaitePoint->Position());
  WalkAndTurn(walker, m_UsrSitPoint, m_UsrDir, std::move(onArrive));
}

void Slot_ViewHall_Desk_AssistantDeal::OnUseEnd(const Ref<IEquipUsr>& user) {
  Base::OnUseEnd(user);
  slot()->OnSeatFreed();
}

void Slot_ViewHall_Desk_AssistantDeal::OnCusUseStart(const Ref<IEquipUsr>& customer) {
  TryCallAss(customer);
  Base::OnCusUseStart(customer);
}

void Slot_ViewHall_Desk_AssistantDeal::TryCallAss(const Ref<IEquipUsr>& customer) {
  if (HasUser()) return;
  // The search ends at the first salesman who accepts. If nobody does, no request is kept here for
  // later.
  for (const auto& desk : slot()->viewHall()->FindSlots<Slot_ViewHall_Desk>()) {
    for (const Ref<IEquipUsr>& seated : desk->assistantDeal()->GetInUseUser()) {
      const auto salesman = seated.As<AssistantNode>();
      if (salesman && salesman->GetBehaviour<AssistantBehaviour_WorkSignDesk>()->TryCallAss(slot(), customer)) return;
    }
  }
}

void Slot_ViewHall_Desk::SetIns(bool isInit) {
  Base::SetIns(isInit);
  // A desk that has just been set up has had no seat freed, so OnSeatFreed would not prompt the
  // counter for it.
  OfferToCounter();
}

void Slot_ViewHall_Desk::OnUseEnd(const Ref<IEquipUsr>& user) {
  const bool isCustomer = user->equipUserType() == EEquipUserType::Customer;
  IUsableSlot::OnUseEnd(user);
  // The salesman's deal hears that a customer has left only after the base has handled the end of
  // that use.
  if (isCustomer) m_AssistantDeal->OnCusUseEnd(user);
}

Ref<BaseUsableSlotDeal> Slot_ViewHall_Desk::DealFor(EEquipUserType type) const {
  if (type == EEquipUserType::Customer) return m_CustomerDeal;
  return m_AssistantDeal;
}

bool Slot_ViewHall_Desk::IsBuilt() const {
  return !slotID.empty() && GameDataMgr::_ViewEquipUserData()->CheckSceneIsHaveEquip(slotID);
}

void Slot_ViewHall_Desk::OnSeatFreed() {
  OfferToCounter();
  earnPoint()->RefreshEarnPoint();
}

void Slot_ViewHall_Desk::OfferToCounter() {
  const auto counter = viewHall()->FindSlot<Slot_ViewHall_Counter>(ESlotViewHall::Counter);
  if (counter) counter->customerDeal()->TryPatchASignDesk();
}
