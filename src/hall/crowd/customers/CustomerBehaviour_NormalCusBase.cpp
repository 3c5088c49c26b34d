/*
 * Gives the customer states their shared speed, once-a-visit counts and ways on to the next state.
 * Facts about the visit are stored as "1" in the customer's args rather than in a state, so they
 * hold across state changes. The leaving methods put the next state's data first in those args and
 * only then switch.
 */
#include "hall/crowd/customers/CustomerBehaviour_NormalCusBase.h"

#include "characters/model/CharacterEvents.h"
#include "characters/nodes/CharacterMoveSpeedHelper.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallRules.h"
#include "hall/model/TravelHallDailyUserDataArgs.h"
#include "hall/scene/hall/Slot_ViewHall_Counter.h"
#include "hall/scene/hall/Slot_ViewHall_Garbage.h"
#include "progression/model/ActionCondDataHelper.h"
#include "ui/views/ViewMgr.h"

REGISTER(CustomerBehaviour_NormalCusBase)

void CustomerBehaviour_NormalCusBase::OnStateEnter(const Ref<Animator>& host) {
  Base::OnStateEnter(host);
  SetBaseMoveSpeed();
  // Recomputes the speed when the bonus changes during the state. OnStateExit has to remove the
  // same binding, or a state already left would go on setting the customer's speed.
  MEventCentre::AddListener(MEventType::OnAddNormalCusTAHallMoveSpeed_NoArgs,
                            Bind(this, &Self::OnAddNormalCusTAHallMoveSpeed_NoArgs));
}

void CustomerBehaviour_NormalCusBase::OnStateExit(const Ref<Animator>& host) {
  Base::OnStateExit(host);
  MEventCentre::RemoveListener(MEventType::OnAddNormalCusTAHallMoveSpeed_NoArgs,
                               Bind(this, &Self::OnAddNormalCusTAHallMoveSpeed_NoArgs));
}

void CustomerBehaviour_NormalCusBase::SetSpeedFactor(float factor) {
  // Starts from the view's base speed each time, so repeated calls do not compound: a base of 2
  // with a factor of 1.5 gives 3 however often this runs.
  m_Customer->SetBaseMoveSpeed(CharacterMoveSpeedHelper::GetNormalCusBaseMoveSpeed(m_Customer->curView) * factor);
}

void CustomerBehaviour_NormalCusBase::CheckIsNewCusCome() {
  const auto counter = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Counter>(ESlotViewHall::Counter);
  const Shared<CustomerArgs>& args = m_Customer->customerArgs;
  if (counter) counter->CheckNeedOpenNewCusCome(args->m_CusCfgId, args->m_CusType);
}

bool CustomerBehaviour_NormalCusBase::TryAddGarbageNeedCusCount() {
  const auto garbage = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Garbage>(ESlotViewHall::Garbage);
  const Shared<CustomerArgs>& args = m_Customer->customerArgs;
  // False means either no garbage slot or already counted. Without the slot no mark is set, so a
  // later call in the same visit can still count.
  if (!garbage || args->GetBehavData(CustomerArgs::m_IsAddSpawnGarbageNeedCusCount) == "1") return false;
  garbage->AddNeedCusSpawnGarbageCount(1);
  args->SetBehavData(CustomerArgs::m_IsAddSpawnGarbageNeedCusCount, "1");
  return true;
}

void CustomerBehaviour_NormalCusBase::CountReception() {
  const Shared<CustomerArgs>& args = m_Customer->customerArgs;
  if (args->GetBehavData(CustomerArgs::m_IsReceptionCount) == "1") return;
  // The total rises before the broadcast, so listeners that read it see this customer included.
  ActionCondDataHelper::totalReceptionCusCount.Add(1);
  MEventCentre::Broadcast(MEventType::OnReceptionACusArgs, OnCommonStringArgs{args->m_CusCfgId});
  args->SetBehavData(CustomerArgs::m_IsReceptionCount, "1");
}

bool CustomerBehaviour_NormalCusBase::HasSigned() const {
  // A missing result counts as unsigned, just like any value other than "1".
  return m_Customer->customerArgs->GetBehavData(CustomerArgs::m_SignResult) == "1";
}

void CustomerBehaviour_NormalCusBase::LeaveByExit() {
  m_Customer->customerArgs->AddBehavDataInFirst(MakeShared<ExitTravelHallData>(m_Customer->customerArgs));
  SetState(ECustomerFSMID::ExitTravelHall);
}

void CustomerBehaviour_NormalCusBase::LeaveAfterVisit() {
  if (!HasSigned()) return LeaveByExit();
  // Reuses station data the customer already has, which keeps its mark of a mission already tried.
  ResumeData<GoToStationData>(ECustomerFSMID::GoToStation);
  SetState(ECustomerFSMID::GoToStation);
}

void CustomerBehaviour_NormalCusBase::EndUseOfPlace() {
  if (const auto place = m_Customer->GetUsingEquip()) place->OnUseEnd(m_Customer);
}

void CustomerBehaviour_NormalCusBase::HideBubbles() {
  m_Customer->HideCusBubble();
  m_Customer->emojiBubbleNode()->HideBubble();
}

void CustomerBehaviour_NormalCusBase::WalkAway(Vector3 target, const CustomerCallback& onLeave,
                                               const CustomerCallback& onArrive) {
  onLeave(m_Customer);
  // The callback is captured by value, because the parameter is a reference that may be gone by
  // the time the customer arrives.
  m_Customer->ChangeTargetPos(target, Bind(this, [this, onArrive] { onArrive(m_Customer); }));
}

void CustomerBehaviour_NormalCusBase::ColourProgressBubble() {
  if (DoubleIncome()->CheckIsInDoubleTime()) return m_Customer->bubblesNode()->ChangeProgressBubbleDoubleColor();
  m_Customer->bubblesNode()->ChangeProgressBubbleDefaultColor();
}
