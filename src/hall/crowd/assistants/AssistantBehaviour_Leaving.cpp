/*
 * Sends an assistant off for good: both states look up an exit on entering and hand it to one
 * shared helper, which walks the assistant there and disposes of it on arrival. Without an exit it
 * is disposed of on the spot.
 */
#include "hall/crowd/assistants/AssistantBehaviour_Leaving.h"

#include "engine/animation/Animator.h"
#include "hall/scene/hall/Slot_ViewHall_Entry.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "ui/views/ViewMgr.h"

REGISTER(AssistantBehaviour_ExitTravelHall)
REGISTER(AssistantBehaviour_GetOffWorkEntryTravelBuild)

namespace {

// An assistant who is called back to work on the way stays.
void LeaveBy(const Ref<Node>& exit, const Ref<AssistantBehaviour_Base>& state) {
  if (!exit) return state->assistant()->Dispose();
  // A state that kept the assistant at a post may have left navigation off, and the walk needs it.
  state->assistant()->navAgent()->SetNavEnable(true);
  state->assistant()->ChangeTargetPos(exit->Position(), [state] {
    if (state && state->isActive) state->assistant()->Dispose();
  });
}

}  // namespace

void AssistantBehaviour_ExitTravelHall::OnEnter() {
  const auto entry = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Entry>(ESlotViewHall::Entry);
  LeaveBy(entry ? entry->entryPoint() : nullptr, this);
}

void AssistantBehaviour_GetOffWorkEntryTravelBuild::OnEnter() {
  const auto door = Slot_ViewMain_TravelDoor::Find();
  if (door && !m_Assistant->animator()->IsInState("Animation_Idle")) m_Assistant->PlayAnim("Animation_Idle");
  LeaveBy(door ? door->assistantDeal()->entryPoint() : nullptr, this);
}
