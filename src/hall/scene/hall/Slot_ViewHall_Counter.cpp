/*
 * Moves customers from the street through the reception queue and on to a desk. UseEquip sends a
 * customer walking to the end of the queue, Join enters it on arrival, and the customer at the
 * head starts the countdown that leads to OnUseStart. A callback left through
 * SetPatchASignDeskCall is tried every tick until a desk is free. OnUseEnd takes the customer out,
 * asks the street for another and closes the gap. The staff side brings the counter assistant and
 * hears of each customer's start and end before the common handling runs.
 */
#include "hall/scene/hall/Slot_ViewHall_Counter.h"

#include <algorithm>

#include "characters/nodes/AssistantNode.h"
#include "core/Collections.h"
#include "core/GameAccel.h"
#include "core/MEventCentre.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/scene/hall/HallStaff.h"
#include "hall/scene/hall/NewCusComeQueue.h"
#include "hall/scene/hall/Slot_ViewHall_Desk.h"
#include "hall/scene/hall/Slot_ViewHall_Entry.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"

REGISTER(Slot_ViewHall_Counter_CustomerDeal)
REGISTER(Slot_ViewHall_Counter_AssistantDeal)
REGISTER(Slot_ViewHall_Counter)

namespace {
constexpr const char* kDealRoutine = "DealCusCort";
}  // namespace

Ref<Slot_ViewHall_Counter> Slot_ViewHall_Counter_CustomerDeal::slot() const {
  return GetComponentInParent<Slot_ViewHall_Counter>();
}

// The queue runs down along y. With an interval of 0.5, places 0, 1 and 2 lie 0, 0.5 and 1 below
// the user point, and any higher index shares the last place.
Vector3 Slot_ViewHall_Counter_CustomerDeal::QueuePos(size_t index) const {
  const float place = static_cast<float>(std::min<size_t>(index, maxQueueUser - 1));
  return m_UsrPoint->Position() - Vector3(0, queueIntervalY * place, 0);
}

void Slot_ViewHall_Counter_CustomerDeal::TryCallOutsideCus() {
  const auto door = Slot_ViewMain_TravelDoor::Find();
  if (!door) return;
  // Customers still coming through the door count as well, or more would be let in than the queue
  // can hold. With one at the door and one walking, the sum is 2 and another may enter; at 3
  // nobody does.
  const size_t expected = door->customerDeal()->entryUsrL().size() + GetOnTheWayUser().size() + GetInUseUser().size();
  if (expected < maxQueueUser) door->customerDeal()->QueueFirstEntry();
}

void Slot_ViewHall_Counter_CustomerDeal::UseEquip(const Ref<IEquipUsr>& user) {
  onTheWayUser.push_back(user);
  user->SetCurUsableEquip(slot());
  SendToEndOfQueue(user);
}

void Slot_ViewHall_Counter_CustomerDeal::SendToEndOfQueue(const Ref<IEquipUsr>& user) {
  // Aims at the place behind those who have already joined, so several walkers may share a target.
  // Each arrival changes the queue's length, and CloseRanks then redirects the ones still walking.
  user->GetNavable()->ChangeTargetPos(QueuePos(inUseUser.size()), Bind(this, [this, user] { Join(user); }));
}

void Slot_ViewHall_Counter_CustomerDeal::Join(const Ref<IEquipUsr>& user) {
  std::erase(onTheWayUser, user);
  if (!Contains(inUseUser, user)) inUseUser.push_back(user);
  OnReachedPlace(user);
  CloseRanks();
}

void Slot_ViewHall_Counter_CustomerDeal::OnReachedPlace(const Ref<IEquipUsr>& user) {
  user->GetNavable()->SetCurDir(EAgentDir::Left);
  // Everyone turns to face left, but only the head of the queue starts the countdown.
  if (inUseUser.empty() || inUseUser.front() != user) return;
  StartDealTimer(Bind(this, [this, user] {
    // The customer may vanish while the countdown runs.
    if (user) slot()->OnUseStart(user);
  }));
}

void Slot_ViewHall_Counter_CustomerDeal::CloseRanks() {
  StartRoutine("WaitCalculateQueuePos", WaitCalculateQueuePos());
  for (const Ref<IEquipUsr>& user : GetOnTheWayUser()) SendToEndOfQueue(user);
}

Routine Slot_ViewHall_Counter_CustomerDeal::WaitCalculateQueuePos() {
  return CloseUp(
      inUseUser, [this](size_t index) { return QueuePos(index); }, Bind(this, &Self::OnReachedPlace));
}

void Slot_ViewHall_Counter_CustomerDeal::StartDealTimer(Action<> callback) {
  StartRoutine(kDealRoutine, CountDown(std::move(callback)));
}

Routine Slot_ViewHall_Counter_CustomerDeal::CountDown(Action<> callback) {
  // The speed is read anew each frame, so a change takes effect midway. An interval of 3 seconds
  // at double speed takes about 1.5, and an interval of 0 calls back at once.
  for (float left = GameDataMgr::_AffectUserData()->counterIntv(); left > 0;) {
    left -= Time::DeltaTime() * GameAccel::GetFinalAccel(EGameView::View_Hall);
    co_await NextFrame();
  }
  callback();
}

void Slot_ViewHall_Counter_CustomerDeal::OnUseStart(const Ref<IEquipUsr>& user) { RunUseStart(user, slot()); }

const std::vector<Ref<Slot_ViewHall_Desk>>& Slot_ViewHall_Counter_CustomerDeal::Desks() {
  // The flag tells a search that found no desks from one not yet made; without it, an empty hall
  // would be searched on every call.
  if (!m_DesksFound || std::ranges::any_of(m_Desks, [](const auto& desk) { return !desk; })) {
    m_Desks = slot()->viewHall()->FindSlots<Slot_ViewHall_Desk>();
    m_DesksFound = true;
  }
  return m_Desks;
}

void Slot_ViewHall_Counter_CustomerDeal::TryPatchASignDesk() {
  if (!patchSignDeskCall) return;
  const auto freeDesk =
      FindFirst(Desks(), [](const auto& desk) { return !desk->customerDeal()->HasUser() && desk->IsBuilt(); });
  // The stored callback is cleared before it runs, so it gets one desk only, and a new one set
  // during the call is kept.
  if (freeDesk) std::exchange(patchSignDeskCall, {})(freeDesk);
}

void Slot_ViewHall_Counter_CustomerDeal::OnUseEnd(const Ref<IEquipUsr>& user) {
  const Ref<IEquipUsr> leaving = user;  // The argument may be an element of the queue.
  // Only the head owns the countdown and the pending desk request. Someone leaving from further
  // back, or while still walking, must not cancel them.
  if (!inUseUser.empty() && inUseUser.front() == leaving) {
    StopRoutine(kDealRoutine);
    patchSignDeskCall = {};
  }
  std::erase(inUseUser, leaving);
  std::erase(onTheWayUser, leaving);
  // A vanished customer has nothing to run the end on, but the queue still has to be refilled and
  // closed up below.
  if (leaving) RunUseEnd(leaving, slot());
  TryCallOutsideCus();
  CloseRanks();
}

// A customer who vanishes while booked, here or at a desk, tells nobody; the queue must move on all the same.
void Slot_ViewHall_Counter_CustomerDeal::FrameTick() {
  for (const Users* users : {&inUseUser, &onTheWayUser}) {
    const auto gone = std::ranges::find_if(*users, [](const Ref<IEquipUsr>& user) { return !user; });
    // OnUseEnd changes the list, so the search stops at the first one gone. Any others in the same
    // list wait for later ticks.
    if (gone != users->end()) OnUseEnd(*gone);
  }
  TryPatchASignDesk();
}

Ref<Slot_ViewHall_Counter> Slot_ViewHall_Counter_AssistantDeal::slot() const {
  return GetComponentInParent<Slot_ViewHall_Counter>();
}

Ref<IUsableSlot> Slot_ViewHall_Counter_AssistantDeal::Place() const { return slot(); }

void Slot_ViewHall_Counter_AssistantDeal::WalkOver(const Ref<INavable>& walker, Action<> onArrive) {
  walker->AddDestination(m_StaffPoint->Position(), std::move(onArrive));
}

void Slot_ViewHall_Counter_AssistantDeal::OnEnabled() {
  SetAssistant();
  MEventCentre::AddListener<OnCommonStringArgs>(this, MEventType::OnAssistantLvChangeArgs,
                                                Bind(this, [this](auto&) { SetAssistant(); }));
}

void Slot_ViewHall_Counter_AssistantDeal::OnDisabled() { MEventCentre::RemoveListener(this); }

void Slot_ViewHall_Counter_AssistantDeal::SetAssistant() {
  const auto entry = slot()->viewHall()->FindSlot<Slot_ViewHall_Entry>(ESlotViewHall::Entry);
  // The assistant appears at the hall's entry instead of at the counter. Without an entry, or
  // before the hiring, nothing is stored and the next level change tries again.
  if (entry && !assistantNode) assistantNode = HallStaff::BringFirstOf(EAssistantJob::Counter, entry->entryPoint());
}

void Slot_ViewHall_Counter::OnUseStart(const Ref<IEquipUsr>& user) {
  // The assistant's side is told first, and only about customers; a staff member's own use goes
  // straight to the common handling.
  if (user->equipUserType() == EEquipUserType::Customer) m_AssistantDeal->OnCusUseStart(user);
  IUsableSlot::OnUseStart(user);
}

void Slot_ViewHall_Counter::OnUseEnd(const Ref<IEquipUsr>& user) {
  if (user->equipUserType() == EEquipUserType::Customer) m_AssistantDeal->OnCusUseEnd(user);
  IUsableSlot::OnUseEnd(user);
}

Ref<BaseUsableSlotDeal> Slot_ViewHall_Counter::DealFor(EEquipUserType type) const {
  if (type == EEquipUserType::Customer) return m_CustomerDeal;
  return m_AssistantDeal;
}

void Slot_ViewHall_Counter::CheckNeedOpenNewCusCome(const std::string& cfgId, ECusType cusType) {
  m_NewCusCome->Request({cfgId, cusType});
}
