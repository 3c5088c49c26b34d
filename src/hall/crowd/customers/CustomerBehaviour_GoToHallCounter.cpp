/*
 * Brings a customer from the street to the hall's entry and queues it at the counter, whose start
 * of use hands over to GoToHallDesk.
 */
#include "hall/crowd/customers/CustomerBehaviour_GoToHallCounter.h"

#include "core/Log.h"
#include "hall/scene/hall/Slot_ViewHall_Counter.h"
#include "hall/scene/hall/Slot_ViewHall_Entry.h"
#include "hall/scene/hall/View_Hall.h"
#include "ui/views/ViewMgr.h"

REGISTER(CustomerBehaviour_GoToHallCounter)

void CustomerBehaviour_GoToHallCounter::OnEnter() {
  CountReception();
  const auto entry = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Entry>(ESlotViewHall::Entry);
  const auto counter = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Counter>(ESlotViewHall::Counter);
  if (!entry || !counter) {
    Log::e(Class().name, "The hall, its entry or its counter is missing");
    return m_Customer->Dispose();
  }
  m_Customer->SetTargetStartPos(entry->entryPoint()->Position(), entry->viewHall()->characterContent());
  m_Customer->SetCurView(EGameView::View_Hall);
  m_Customer->onUseStart = Bind(this, &Self::OnUseStart);
  counter->UseEquip(m_Customer);
  TryAddGarbageNeedCusCount();
}

void CustomerBehaviour_GoToHallCounter::OnUseStart(const Ref<IUsableSlot>& slot) {
  // The counter stays in use across the change of state, because GoToHallDesk looks it up with
  // GetUsingEquip to ask for a desk. Another kind of place is released at once, and the state
  // stays.
  if (slot.As<Slot_ViewHall_Counter>()) return SetState(ECustomerFSMID::GoToHallDesk);
  slot->OnUseEnd(m_Customer);
  Log::w(Class().name, "此处使用的设施应该是旅行社前台");
}
