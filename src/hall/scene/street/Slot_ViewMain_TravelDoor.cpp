/*
 * Runs the agency's door for two kinds of user. Customers walk to the end of a queue, stand in it,
 * move up as it changes and go in when QueueFirstEntry is called, while assistants go straight to
 * the entry. A customer passes from onTheWayUser to inUseUser and then to m_EntryUsrL, and these
 * lists decide who gets which place. Each change to the queue ends in OnQueueChanged, which moves
 * up those standing and redirects those still walking.
 */
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"

#include "core/Collections.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallTuning.h"
#include "hall/scene/hall/Slot_ViewHall_Counter.h"
#include "ui/views/ViewMgr.h"

REGISTER(Slot_ViewMain_TravelDoor)
REGISTER(Slot_ViewMain_TravelDoor_CustomerDeal)
REGISTER(Slot_ViewMain_TravelDoor_AssistantDeal)

namespace {

constexpr int kColumnPlaces = 4;
constexpr float kZigzagStep = 0.01f;

// Empty while the hall is not open.
Ref<Slot_ViewHall_Counter_CustomerDeal> CounterQueue() {
  const auto counter = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Counter>(ESlotViewHall::Counter);
  return counter ? counter->customerDeal() : nullptr;
}

int64_t BookedAt(const BaseUsableSlotDeal& deal) {
  return std::ssize(deal.GetOnTheWayUser()) + std::ssize(deal.GetInUseUser());
}

void AddOnce(BaseUsableSlotDeal::Users& users, const Ref<IEquipUsr>& user) {
  if (!Contains(users, user)) users.push_back(user);
}

}  // namespace

Ref<Slot_ViewMain_TravelDoor> Slot_ViewMain_TravelDoor::Find() {
  return ViewMgr::Instance()->FindSlot_Main<Slot_ViewMain_TravelDoor>(ESlotViewMain::TravelDoor);
}

Ref<BaseUsableSlotDeal> Slot_ViewMain_TravelDoor::DealFor(EEquipUserType type) const {
  // Every type other than Customer is given the assistants' deal.
  if (type == EEquipUserType::Customer) return m_CustomerDeal;
  return m_AssistantDeal;
}

void Slot_ViewMain_TravelDoor_CustomerDeal::OnEnabled() {
  // The limit must be set first, as BuildQueuePlaces makes as many places as maxQueueUser returns.
  m_DefalutMaxQueueUser = Tuning<HallTuning>()->CusTotalLimit;
  BuildQueuePlaces();
}

// A column down from the door that turns into a row. The row zigzags a little, which gives neighbours different depths.
void Slot_ViewMain_TravelDoor_CustomerDeal::BuildQueuePlaces() {
  const Vector3 head = m_QueueFirstPoint->Position();
  const int corner = kColumnPlaces - 1;
  int step = 0, runLength = 0;
  float direction = 1;
  queuePos = {head};
  for (int place = 1; place < maxQueueUser(); ++place) {
    // Places 1 to 3 go down the column, and from place 4 on the height stays at three steps while
    // x grows. Place 5 is thus three intervals down and two along.
    Vector3 position = head - Vector3(0, queueInterval.y * std::min(place, corner), 0);
    if (place > corner) {
      // The first place of the row always starts a run, because runLength is 0. A run length of 3
      // gives offsets of one and two steps, then the next place turns back to one step on the
      // other side.
      if (++step >= runLength) {
        runLength = Random::Range(1, 4);
        direction = -direction;
        step = 1;
      }
      position += Vector3(queueInterval.x * (place - corner), direction * kZigzagStep * step, 0);
    }
    queuePos.push_back(position);
  }
}

int64_t Slot_ViewMain_TravelDoor_CustomerDeal::maxQueueUser() const {
  return m_DefalutMaxQueueUser + GameDataMgr::_AffectUserData()->addOutsideQueueLimit();
}

int64_t Slot_ViewMain_TravelDoor_CustomerDeal::GetQueueUserCount() const {
  const auto counter = CounterQueue();
  // The customers at the hall's counter count too, both walking and served. With 2 walking and 3
  // standing here and 4 at the counter the result is 9, or 5 while the hall is closed.
  return BookedAt(*this) + (counter ? BookedAt(*counter) : 0);
}

void Slot_ViewMain_TravelDoor_CustomerDeal::UseEquip(const Ref<IEquipUsr>& user) {
  AddOnce(onTheWayUser, user);
  user->SetCurUsableEquip(m_Slot);
  GoToQueueLast(user);
}

void Slot_ViewMain_TravelDoor_CustomerDeal::GoToQueueLast(const Ref<IEquipUsr>& user) {
  // The index is the number already standing, so with two in the queue the target is the third
  // place. Several walkers may share that target until one of them arrives.
  user->GetNavable()->ChangeTargetPos(QueuePlace(GetInUseUser().size()), Bind(this, [this, user] { JoinQueue(user); }));
}

void Slot_ViewMain_TravelDoor_CustomerDeal::JoinQueue(const Ref<IEquipUsr>& user) {
  if (std::erase(onTheWayUser, user) == 0) return;  // It gave up on the way.
  user->GetNavable()->SetCurDir(EAgentDir::Left);
  AddOnce(inUseUser, user);
  // The newcomer is in the list by now, so the walkers sent on from here aim at the place behind
  // it.
  OnQueueChanged();
  m_Slot->OnUseStart(user);
}

void Slot_ViewMain_TravelDoor_CustomerDeal::OnQueueChanged() {
  // Users who are gone are dropped before places are given out, or they would leave gaps in the
  // queue.
  DropGone(inUseUser);
  DropGone(onTheWayUser);
  StartRoutine("WaitCalculateQueuePos", WaitCalculateQueuePos());
  for (const Ref<IEquipUsr>& user : GetOnTheWayUser()) GoToQueueLast(user);
}

Routine Slot_ViewMain_TravelDoor_CustomerDeal::WaitCalculateQueuePos() {
  return CloseUp(
      inUseUser, [this](size_t index) { return QueuePlace(index); }, Bind(this, &Self::OnMovedUp));
}

void Slot_ViewMain_TravelDoor_CustomerDeal::OnMovedUp(const Ref<IEquipUsr>& user) {
  user->GetNavable()->SetCurDir(EAgentDir::Left);
  const Users queue = GetInUseUser();
  // Only the head of the queue, once in place, is announced to the counter. Those behind it just
  // turn to face left.
  if (!queue.empty() && queue.front() != user) return;
  if (const auto counter = CounterQueue()) counter->OnOutSideNewCusComeQueueFirst();
}

void Slot_ViewMain_TravelDoor_CustomerDeal::QueueFirstEntry() {
  DropGone(inUseUser);
  DropGone(m_EntryUsrL);
  if (inUseUser.empty()) return;
  // The head is copied before the erase, which would leave a reference into the list dangling.
  const Ref<IEquipUsr> head = inUseUser.front();
  inUseUser.erase(inUseUser.begin());
  AddOnce(m_EntryUsrL, head);
  // The head has left inUseUser by now, so the others close up while it is still walking to the
  // entry.
  OnQueueChanged();
  head->GetNavable()->AddDestination(m_EntryPoint->Position(), Bind(this, [this, head] { m_Slot->OnUseEnd(head); }));
}

void Slot_ViewMain_TravelDoor_CustomerDeal::GiveUpUseEquip(const Ref<IEquipUsr>& user) {
  // The user may be walking or standing, so both lists are cleared of it. Should its walk still
  // end at the queue, JoinQueue no longer finds it and ignores the arrival.
  std::erase(onTheWayUser, user);
  std::erase(inUseUser, user);
  OnQueueChanged();
}

void Slot_ViewMain_TravelDoor_CustomerDeal::OnUseStart(const Ref<IEquipUsr>& user) { RunUseStart(user, m_Slot); }

void Slot_ViewMain_TravelDoor_CustomerDeal::OnUseEnd(const Ref<IEquipUsr>& user) {
  std::erase(m_EntryUsrL, user);
  RunUseEnd(user, m_Slot);
}

void Slot_ViewMain_TravelDoor_AssistantDeal::UseEquip(const Ref<IEquipUsr>& user) {
  AddOnce(onTheWayUser, user);
  user->SetCurUsableEquip(m_Slot);
  // Assistants take no place in the queue and count as on the way until they reach the entry.
  user->GetNavable()->AddDestination(m_EntryPoint->Position(), Bind(this, [this, user] { m_Slot->OnUseStart(user); }));
}

void Slot_ViewMain_TravelDoor_AssistantDeal::OnUseStart(const Ref<IEquipUsr>& user) {
  std::erase(onTheWayUser, user);
  AddOnce(inUseUser, user);
  RunUseStart(user, m_Slot);
}

void Slot_ViewMain_TravelDoor_AssistantDeal::OnUseEnd(const Ref<IEquipUsr>& user) {
  std::erase(inUseUser, user);
  RunUseEnd(user, m_Slot);
}
