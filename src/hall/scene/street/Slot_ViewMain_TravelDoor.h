#pragma once

#include "characters/nodes/BaseUsableSlotDeal.h"
#include "characters/nodes/IUsableSlot.h"
#include "hall/scene/street/Slot_ViewMain.h"

class Slot_ViewMain_TravelDoor;

// The queue outside the agency. A customer is on the way to its end, stands in it, or is entering; its use starts when
// it has joined the queue and ends at the entry point.
class Slot_ViewMain_TravelDoor_CustomerDeal : public BaseUsableSlotDeal {
  COMPONENT(Slot_ViewMain_TravelDoor_CustomerDeal, BaseUsableSlotDeal, m_Slot, m_QueueFirstPoint, queueInterval,
            m_EntryPoint)

 public:
  EEquipUserType targetType() const override { return EEquipUserType::Customer; }
  void UseEquip(const Ref<IEquipUsr>& user) override;
  void OnUseStart(const Ref<IEquipUsr>& user) override;
  void OnUseEnd(const Ref<IEquipUsr>& user) override;
  Users GetOnTheWayUser() const override { return Living(onTheWayUser); }
  Users GetInUseUser() const override { return Living(inUseUser); }
  void OnEnabled() override;

  // Those who have left the head of the queue and walk to the entry point.
  Users entryUsrL() const { return Living(m_EntryUsrL); }
  const Ref<Node>& entryPoint() const { return m_EntryPoint; }
  int64_t maxQueueUser() const;
  // Everybody who waits here or at the counter, or is on the way to either.
  int64_t GetQueueUserCount() const;
  bool CheckQueueUserIsMax() const { return GetQueueUserCount() >= maxQueueUser(); }

  // Lets the head of the queue in.
  void QueueFirstEntry();
  // Takes the user out of the queue; its callbacks are neither run nor cleared.
  void GiveUpUseEquip(const Ref<IEquipUsr>& user);

 private:
  void BuildQueuePlaces();
  Vector3 QueuePlace(size_t index) const { return queuePos.at(std::min(index, queuePos.size() - 1)); }
  void GoToQueueLast(const Ref<IEquipUsr>& user);
  void JoinQueue(const Ref<IEquipUsr>& user);
  void OnQueueChanged();
  Routine WaitCalculateQueuePos();
  void OnMovedUp(const Ref<IEquipUsr>& user);

  Ref<Slot_ViewMain_TravelDoor> m_Slot;
  Ref<Node> m_QueueFirstPoint, m_EntryPoint;
  Vector2 queueInterval;
  Users onTheWayUser, inUseUser, m_EntryUsrL;
  std::vector<Vector3> queuePos;
  int64_t m_DefalutMaxQueueUser = 0;
};

// Where the staff go in and out.
class Slot_ViewMain_TravelDoor_AssistantDeal : public BaseUsableSlotDeal {
  COMPONENT(Slot_ViewMain_TravelDoor_AssistantDeal, BaseUsableSlotDeal, m_Slot, m_EntryPoint)

 public:
  EEquipUserType targetType() const override { return EEquipUserType::Assistant; }
  void UseEquip(const Ref<IEquipUsr>& user) override;
  void OnUseStart(const Ref<IEquipUsr>& user) override;
  void OnUseEnd(const Ref<IEquipUsr>& user) override;
  Users GetOnTheWayUser() const override { return Living(onTheWayUser); }
  Users GetInUseUser() const override { return Living(inUseUser); }

  const Ref<Node>& entryPoint() const { return m_EntryPoint; }

 private:
  Ref<Slot_ViewMain_TravelDoor> m_Slot;
  Ref<Node> m_EntryPoint;
  Users onTheWayUser, inUseUser;
};

// The agency's door.
class Slot_ViewMain_TravelDoor : public Slot_ViewMain_Ins, public IUsableSlot {
  COMPONENT(Slot_ViewMain_TravelDoor, Slot_ViewMain_Ins, m_CustomerDeal, m_AssistantDeal)

 public:
  // Empty while the street is not open.
  static Ref<Slot_ViewMain_TravelDoor> Find();

  Ref<BaseUsableSlotDeal> DealFor(EEquipUserType type) const override;
  const Ref<Slot_ViewMain_TravelDoor_CustomerDeal>& customerDeal() const { return m_CustomerDeal; }
  const Ref<Slot_ViewMain_TravelDoor_AssistantDeal>& assistantDeal() const { return m_AssistantDeal; }

 private:
  Ref<Slot_ViewMain_TravelDoor_CustomerDeal> m_CustomerDeal;
  Ref<Slot_ViewMain_TravelDoor_AssistantDeal> m_AssistantDeal;
};
