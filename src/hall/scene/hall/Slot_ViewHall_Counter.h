#pragma once

#include "hall/model/CusMapInfo.h"
#include "hall/scene/SingleUserDeal.h"
#include "hall/scene/hall/Slot_ViewHall.h"

class AssistantNode;
class NewCusComeQueue;
class Slot_ViewHall_Counter;
class Slot_ViewHall_Desk;

// The queue at the reception counter. It lets customers in from the street while it has room, deals with its head for
// the counter time, and hands that customer the first free desk.
class Slot_ViewHall_Counter_CustomerDeal : public BaseUsableSlotDeal {
  COMPONENT(Slot_ViewHall_Counter_CustomerDeal, BaseUsableSlotDeal, m_UsrPoint, queueIntervalY)

 public:
  static constexpr int maxQueueUser = 3;

  EEquipUserType targetType() const override { return EEquipUserType::Customer; }
  void UseEquip(const Ref<IEquipUsr>& user) override;
  void OnUseStart(const Ref<IEquipUsr>& user) override;
  void OnUseEnd(const Ref<IEquipUsr>& user) override;
  Users GetOnTheWayUser() const override { return Living(onTheWayUser); }
  Users GetInUseUser() const override { return Living(inUseUser); }

  void OnEnabled() override { TryCallOutsideCus(); }
  void FrameTick() override;

  // Lets one customer in, when there is room.
  void TryCallOutsideCus();
  void OnOutSideNewCusComeQueueFirst() { TryCallOutsideCus(); }
  // The callback waits here until TryPatchASignDesk finds a free desk for it.
  void SetPatchASignDeskCall(IEquipUsr::UseCallback callback) { patchSignDeskCall = std::move(callback); }
  void TryPatchASignDesk();
  // Replaces a running countdown.
  void StartDealTimer(Action<> callback);

 private:
  Vector3 QueuePos(size_t index) const;
  void SendToEndOfQueue(const Ref<IEquipUsr>& user);
  void Join(const Ref<IEquipUsr>& user);
  void OnReachedPlace(const Ref<IEquipUsr>& user);
  void CloseRanks();
  Routine WaitCalculateQueuePos();
  Routine CountDown(Action<> callback);
  Ref<Slot_ViewHall_Counter> slot() const;
  // The hall's desks. Its places are those of its template, so they are looked for again only when one is gone.
  const std::vector<Ref<Slot_ViewHall_Desk>>& Desks();

  Ref<Node> m_UsrPoint;
  float queueIntervalY = 0;
  Users inUseUser, onTheWayUser;
  IEquipUsr::UseCallback patchSignDeskCall;
  std::vector<Ref<Slot_ViewHall_Desk>> m_Desks;
  bool m_DesksFound = false;
};

// Brings the counter assistant to its post, once hired.
class Slot_ViewHall_Counter_AssistantDeal : public StaffPostDeal {
  COMPONENT(Slot_ViewHall_Counter_AssistantDeal, StaffPostDeal, m_StaffPoint)

 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void SetAssistant();
  const Ref<Node>& staffPoint() const { return m_StaffPoint; }

  Ref<AssistantNode> assistantNode;

 private:
  Ref<IUsableSlot> Place() const override;
  void WalkOver(const Ref<INavable>& walker, Action<> onArrive) override;
  Ref<Slot_ViewHall_Counter> slot() const;

  Ref<Node> m_StaffPoint;
};

// The reception counter, which every customer from the street passes.
class Slot_ViewHall_Counter : public Slot_ViewHall_Ins, public IUsableSlot {
  COMPONENT(Slot_ViewHall_Counter, Slot_ViewHall_Ins, m_CustomerDeal, m_AssistantDeal, m_NewCusCome)

 public:
  void OnUseStart(const Ref<IEquipUsr>& user) override;
  void OnUseEnd(const Ref<IEquipUsr>& user) override;
  Ref<BaseUsableSlotDeal> DealFor(EEquipUserType type) const override;
  const Ref<Slot_ViewHall_Counter_CustomerDeal>& customerDeal() const { return m_CustomerDeal; }
  const Ref<Slot_ViewHall_Counter_AssistantDeal>& assistantDeal() const { return m_AssistantDeal; }

  // Introduces a first-time visitor as soon as the player is free.
  void CheckNeedOpenNewCusCome(const std::string& cfgId, ECusType cusType);

 private:
  Ref<Slot_ViewHall_Counter_CustomerDeal> m_CustomerDeal;
  Ref<Slot_ViewHall_Counter_AssistantDeal> m_AssistantDeal;
  Ref<NewCusComeQueue> m_NewCusCome;
};
