/*
 * Sends a customer to the door in the street and lets the door's callbacks drive the rest. The
 * start of the use can tell the counter that somebody waits outside; its end moves the customer on
 * to GoToHallCounter. The bubble that tells where the customer came from is hidden at either of
 * them.
 */
#include "hall/crowd/customers/CustomerBehaviour_EnterTravelBuild.h"

#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "data/GameSettings.h"
#include "hall/model/HallTuning.h"
#include "hall/scene/hall/Slot_ViewHall_Counter.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "ui/views/ViewMgr.h"

REGISTER(CustomerBehaviour_EnterTravelBuild)

void CustomerBehaviour_EnterTravelBuild::OnEnter() {
  const auto door = Slot_ViewMain_TravelDoor::Find();
  if (!door) {
    // Without a door there is nothing to queue at, so the customer is removed at once.
    m_Customer->Dispose();
    return Log::e(Class().name, "未查询到View_Main或Slot_ViewMain_TravelDoor");
  }
  // Bound before UseEquip, so that a use which starts within that call finds them.
  m_Customer->onUseStart = Bind(this, &Self::OnUseEquipStart);
  m_Customer->onUseEnd = Bind(this, &Self::OnUseEquipEnd);
  door->UseEquip(m_Customer);
  ShowSourceBubble();
}

void CustomerBehaviour_EnterTravelBuild::SetBaseMoveSpeed() {
  SetSpeedFactor(ToFloat(Tuning<HallTuning>()->NormalCusEntryTravelHallSpeed));
}

void CustomerBehaviour_EnterTravelBuild::ShowSourceBubble() {
  const Ref<Emoji_Bubbles>& mood = m_Customer->emojiBubbleNode();
  switch (m_Customer->customerArgs->m_Source) {
    case ECusSource::Publicity:
      return mood->ShowAdvertisingBubble();
    case ECusSource::Tiktok:
      return mood->ShowTiktokBubble();
    case ECusSource::None:
      return mood->ShowLoveBubble();
  }
}

void CustomerBehaviour_EnterTravelBuild::OnUseEquipStart(const Ref<IUsableSlot>& slot) {
  m_Customer->emojiBubbleNode()->HideBubble();
  const auto door = slot.As<Slot_ViewMain_TravelDoor>();
  if (!door) return;
  const auto queue = door->customerDeal()->GetInUseUser();
  // Somebody behind the front of the door's users does not report to the counter. An empty list
  // counts as being in front.
  if (!queue.empty() && queue.front() != m_Customer) return;
  if (const auto counter = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Counter>(ESlotViewHall::Counter)) {
    counter->customerDeal()->OnOutSideNewCusComeQueueFirst();
  }
}

void CustomerBehaviour_EnterTravelBuild::OnUseEquipEnd(const Ref<IUsableSlot>&) {
  m_Customer->emojiBubbleNode()->HideBubble();
  SetState(ECustomerFSMID::GoToHallCounter);
}

void CustomerBehaviour_EnterTravelBuild::LeaveTheEquipGoToTarget(Vector3 target, CustomerCallback onLeave,
                                                                 CustomerCallback onArrive) {
  // The place at the door is given up before the walk; without a door the walk alone remains.
  if (const auto door = Slot_ViewMain_TravelDoor::Find()) door->customerDeal()->GiveUpUseEquip(m_Customer);
  WalkAway(target, onLeave, onArrive);
}
